#include "cli/stop_signals.h"

#include <atomic>
#include <csignal>

namespace rizu::cli {
namespace {

// Read by the batch's threads, written in the handler: a lock-free atomic
// is both.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void NoteStopSignal(int signal) {
  if (stopSignal.exchange(signal) != 0) {
    // Asked twice: end now, as the signal does when nobody watches it.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  std::signal(signal, NoteStopSignal);  // where handlers are reset once run
}

// Watches `signal` unless it was ignored (a tool started in the background
// of a script ignores interrupts); returns the handling before.
void (*Watch(int signal))(int) {
  const auto previous = std::signal(signal, NoteStopSignal);
  if (previous == SIG_IGN) std::signal(signal, SIG_IGN);
  return previous;
}

}  // namespace

StopSignalWatch::StopSignalWatch() : previousInterrupt_(Watch(SIGINT)), previousTerminate_(Watch(SIGTERM)) {
  stopSignal = 0;
}

StopSignalWatch::~StopSignalWatch() {
  std::signal(SIGINT, previousInterrupt_ == SIG_ERR ? SIG_DFL : previousInterrupt_);
  std::signal(SIGTERM, previousTerminate_ == SIG_ERR ? SIG_DFL : previousTerminate_);
}

int StopSignal() { return stopSignal.load(); }

const char* StopSignalName(int signal) {
  if (signal == SIGINT) return "an interrupt (SIGINT)";
  if (signal == SIGTERM) return "a request to end (SIGTERM)";
  return "a signal";
}

}  // namespace rizu::cli
