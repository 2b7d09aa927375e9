// Today's date from the system clock: the one place in the core that asks
// the operating system for something, kept apart from the calendar rules.

#include <chrono>
#include <ctime>

#include "core/ground/civil_date.h"

namespace rizu {

namespace {

// The local calendar fields of a moment, by the time zone rules of the
// system. The C libraries spell the thread-safe call two ways: POSIX (and
// Emscripten) localtime_r, Windows localtime_s with the arguments swapped.
// Returns:  false when the moment has no local time
bool LocalFields(std::time_t moment, std::tm& local) {
#if defined(_WIN32)
  return localtime_s(&local, &moment) == 0;
#else
  return localtime_r(&moment, &local) != nullptr;
#endif
}

}  // namespace

CivilDate SystemToday() {
  const auto now = std::chrono::system_clock::now();
  std::tm local{};
  if (LocalFields(std::chrono::system_clock::to_time_t(now), local)) {
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  }
  // No local time to be had: the date at Greenwich, from the standard clock.
  return CivilFromDays(std::chrono::floor<std::chrono::days>(now).time_since_epoch().count());
}

}  // namespace rizu
