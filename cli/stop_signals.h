#pragma once

namespace rizu::cli {

// While one lives, an interrupt (Ctrl+C, SIGINT) or a request to end
// (SIGTERM) does not end the tool at once: it is noted, and a long task asks
// StopSignal() between its steps, finishes what it holds, and ends with
// status 128 + the signal's number. A second such signal ends the tool at
// once, as if none were watched. The destructor puts the previous handling
// back.
class StopSignalWatch {
 public:
  StopSignalWatch();
  ~StopSignalWatch();
  StopSignalWatch(const StopSignalWatch&) = delete;
  StopSignalWatch& operator=(const StopSignalWatch&) = delete;

 private:
  using Handler = void (*)(int);
  Handler previousInterrupt_;
  Handler previousTerminate_;
};

// The number of the signal that asked the tool to stop while a watch lived;
// 0 while none did.
int StopSignal();

// What a person is told the signal was: "an interrupt (SIGINT)".
const char* StopSignalName(int signal);

}  // namespace rizu::cli
