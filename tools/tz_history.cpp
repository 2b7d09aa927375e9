/*
 * Builds a zone's periods in two passes: the date library walks the transitions its files list
 * from the end of 1899 to the start of 2037. Then the C library, with TZ set to the zone, is
 * checked against it once a day over 2000-2036 and searched for later changes up to early 2051.
 * TzDatabaseStateAt reads a single local time through the date library alone.
 */
#include "tools/tz_history.h"

#include <date/tz.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "tools/generated_file.h"

namespace rizu::tools {
namespace {

using std::chrono::seconds;

constexpr std::int64_t kSecondsPerDay = 86400;
// Lies before midnight of 1 January 1900 at every offset, so the first period read is the one in
// force when 1900 began.
const date::sys_seconds kFirst = date::sys_days{date::year{1899} / 12 / 30};
// From here on the C library applies the files' rule; the files list every
// transition up to the end of 2037.
const date::sys_seconds kRuleFrom = date::sys_days{date::year{2037} / 1 / 1};
const date::sys_seconds kLast = date::sys_days{date::year{2051} / 1 / 2};
const date::sys_seconds kCheckFrom = date::sys_days{date::year{2000} / 1 / 1};

// The start is passed in so that the first period can take kSinceEver; any nonzero save counts as
// daylight saving.
TzPeriod PeriodOf(const date::sys_info& info, std::int64_t start) {
  return {start, static_cast<std::int32_t>(info.offset.count()), info.save != std::chrono::minutes{0}, info.abbrev};
}

// The zone as the C library reads it, one moment at a time.
class CLibraryZone {
 public:
  // Sets TZ for the whole process, so every localtime_r call reads this zone until destruction;
  // the colon marks the value as a zone name rather than a POSIX rule.
  explicit CLibraryZone(const std::string& zone) {
    const std::string tz = ":" + zone;
    if (setenv("TZ", tz.c_str(), 1) != 0) throw GeneratorError("cannot set TZ");
    tzset();
  }
  ~CLibraryZone() {
    unsetenv("TZ");
    tzset();
  }
  CLibraryZone(const CLibraryZone&) = delete;
  CLibraryZone& operator=(const CLibraryZone&) = delete;

  // Stamps the state at second t with t as its start; tm_gmtoff and tm_zone are C library
  // extensions.
  TzPeriod At(std::int64_t t) const {
    const std::time_t when = static_cast<std::time_t>(t);
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) throw GeneratorError("the C library cannot read a moment");
    return {t, static_cast<std::int32_t>(local.tm_gmtoff), local.tm_isdst > 0, local.tm_zone};
  }
};

bool SameState(const TzPeriod& a, const TzPeriod& b) {
  return a.offsetSeconds == b.offsetSeconds && a.daylightSaving == b.daylightSaving &&
         a.abbreviation == b.abbreviation;
}

void Append(std::vector<TzPeriod>& periods, TzPeriod p) {
  if (!periods.empty() && SameState(periods.back(), p)) return;
  periods.push_back(std::move(p));
}

}  // namespace

std::vector<TzPeriod> ReadTzPeriods(const std::string& zone) {
  const date::time_zone* z = nullptr;
  try {
    z = date::locate_zone(zone);
  } catch (const std::runtime_error&) {
    throw GeneratorError("the tz database does not know the zone \"" + zone + "\"");
  }
  std::vector<TzPeriod> periods;
  date::sys_info info = z->get_info(kFirst);
  Append(periods, PeriodOf(info, kSinceEver));
  // Asking at info.end yields the period that starts at the next listed transition; the walk ends
  // with the period that reaches past the start of 2037.
  while (info.end < kRuleFrom) {
    const date::sys_seconds start = info.end;
    info = z->get_info(start);
    Append(periods, PeriodOf(info, start.time_since_epoch().count()));
  }

  const CLibraryZone c(zone);
  // Both readers must agree where both apply.
  for (std::int64_t t = kCheckFrom.time_since_epoch().count(); t < kRuleFrom.time_since_epoch().count();
       t += kSecondsPerDay) {
    const TzPeriod fromDate = PeriodOf(z->get_info(date::sys_seconds{seconds{t}}), t);
    if (!SameState(fromDate, c.At(t))) {
      throw GeneratorError(zone + ": the date library and the C library disagree at " + std::to_string(t));
    }
  }
  // After the listed transitions: find each change a day at a time, then
  // its second by halving.
  TzPeriod held = c.At(kRuleFrom.time_since_epoch().count());
  // The rule pass continues from the last listed period, so both readers must agree there.
  if (!SameState(held, periods.back())) throw GeneratorError(zone + ": the readers disagree at the start of 2037");
  for (std::int64_t t = kRuleFrom.time_since_epoch().count() + kSecondsPerDay; t <= kLast.time_since_epoch().count();
       t += kSecondsPerDay) {
    TzPeriod now = c.At(t);
    if (SameState(now, held)) continue;
    // The state at before is held and the state at after is not; halving keeps this until after is
    // the first second of the new state, which an 86400 s bracket reaches in 17 steps, as 2^17 =
    // 131072.
    std::int64_t before = t - kSecondsPerDay;
    std::int64_t after = t;
    while (after - before > 1) {
      const std::int64_t mid = before + (after - before) / 2;
      (SameState(c.At(mid), held) ? before : after) = mid;
    }
    now = c.At(after);
    Append(periods, now);
    held = now;
  }
  return periods;
}

std::string InstalledTzVersion() {
  const std::string path = "/usr/share/zoneinfo/tzdata.zi";
  std::ifstream file(path);
  std::string line;
  if (!std::getline(file, line) || line.rfind("# version ", 0) != 0) {
    throw GeneratorError("no tz database version in " + path + " (Debian package tzdata)");
  }
  return line.substr(std::string_view("# version ").size());
}

ZoneClockState TzDatabaseStateAt(std::string_view zoneName, const LocalDateTime& local) {
  if (!IsValidDateTime(local) || local.year < 1 || local.year > 9999) {
    throw std::invalid_argument("not a real date and clock time");
  }
  const date::time_zone* zone = nullptr;
  try {
    zone = date::locate_zone(zoneName);
  } catch (const std::runtime_error&) {
    throw std::invalid_argument("unknown time zone \"" + std::string(zoneName) + "\"");
  }
  const date::local_seconds when =
      date::local_days{date::year{local.year} / static_cast<unsigned>(local.month) / static_cast<unsigned>(local.day)} +
      std::chrono::hours{local.hour} + std::chrono::minutes{local.minute};
  // For a skipped or repeated time, the date library's first entry is the state before the
  // transition, and that state is reported; the offset is rounded to whole minutes, so 1250 s
  // gives 21.
  const date::local_info info = zone->get_info(when);
  ZoneClockState state;
  state.utcOffsetMinutes = static_cast<int>(std::chrono::round<std::chrono::minutes>(info.first.offset).count());
  state.daylightSaving = info.first.save != std::chrono::minutes{0};
  state.abbreviation = info.first.abbrev;
  state.kind = info.result == date::local_info::nonexistent ? LocalTimeKind::Skipped
               : info.result == date::local_info::ambiguous ? LocalTimeKind::Repeated
                                                            : LocalTimeKind::Unique;
  return state;
}

}  // namespace rizu::tools
