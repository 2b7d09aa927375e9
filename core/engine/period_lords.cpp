#include "core/engine/period_lords.h"

#include <stdexcept>

#include "core/engine/numeric_routines.h"
#include "core/engine/sign_tables.h"

namespace rizu {
namespace {

struct WalkStop {
  int lord = 0;
  double cumulativeShare = 0;
};

// Walks at most nine sub-periods from the major lord until their shares add
// up past the elapsed fraction of the major period.
WalkStop WalkSubPeriods(double elapsed, int majorLord) {
  WalkStop stop{majorLord, 0.0};
  for (int round = 0; round < kLordCount; ++round) {
    stop.cumulativeShare += PeriodYearsOf(stop.lord) / 120.0;
    if (stop.cumulativeShare > elapsed) break;
    stop.lord = NextLord(stop.lord);
  }
  return stop;
}

// Month length of the period offset text.
constexpr double kDaysPerMonth = 30.0;

}  // namespace

int SubPeriodLord(double remaining, int majorLord) { return WalkSubPeriods(1.0 - remaining, majorLord).lord; }

int SubSubPeriodLord(double remaining, int majorLord) {
  const double elapsed = 1.0 - remaining;
  const WalkStop stop = WalkSubPeriods(elapsed, majorLord);
  const double subRemaining = (stop.cumulativeShare - elapsed) / (PeriodYearsOf(stop.lord) / 120.0);
  return SubPeriodLord(subRemaining, stop.lord);
}

std::string PeriodCodes(int majorLord, int subLord, int subSubLord) {
  std::string text(LordCode(majorLord));
  text += '/';
  text += LordCode(subLord);
  text += '/';
  text += LordCode(subSubLord);
  return text;
}

std::string PeriodsAtDay(double days, int cycleStartLord) {
  RequireBounded(days);
  // Bring the count into one cycle from both sides; a count of a whole cycle
  // or more would otherwise walk past the ninth lord.
  while (days < 0) days += kCycleDays;
  while (days >= kCycleDays) days -= kCycleDays;
  double c = 0;
  int k = cycleStartLord;
  for (int round = 0; round < kLordCount; ++round) {
    c += kDaysPerYear * PeriodYearsOf(k);
    if (c > days) break;
    k = NextLord(k);
  }
  const double r = (c - days) / (kDaysPerYear * PeriodYearsOf(k));
  return PeriodCodes(k, SubPeriodLord(r, k), SubSubPeriodLord(r, k));
}

std::string PeriodOffsetText(double diff) {
  std::string text;
  WritePeriodOffsetText(diff, text);
  return text;
}

void WritePeriodOffsetText(double diff, std::string& text) {
  // Each part is checked as soon as it is known, before the reduction that
  // follows it, and all of them before the first character is written.
  const double years = Int(diff / kDaysPerYear);
  if (years != 0) {
    RequireBounded(years);
    diff -= years * kDaysPerYear;
  }
  const double months = Int(diff / kDaysPerMonth);
  if (months != 0) RequireBounded(months);
  double days = diff;
  while (days >= kDaysPerMonth) days -= kDaysPerMonth;
  const double wholeDays = RequireBounded(Int(days));
  text.clear();
  if (years != 0) {
    AppendWholeNumber(text, years);
    text += " year ";
  }
  if (months != 0) {
    AppendWholeNumber(text, months);
    text += " month(s) ";
  }
  AppendWholeNumber(text, wholeDays);
  text += " days";
}

std::string_view LordCode(int lord) {
  if (lord < 0 || lord >= kLordCount) throw std::out_of_range("no period lord");
  return kPeriodLords.substr(static_cast<std::size_t>(lord) * 2, 2);
}

int NextLord(int lord) { return lord >= kLordCount - 1 ? 0 : lord + 1; }

int PeriodYearsOf(int lord) {
  if (lord < 0 || lord >= kLordCount) throw std::out_of_range("no period lord");
  return kPeriodYears[static_cast<std::size_t>(lord)];
}

LordShare LordOf(double longitude) {
  double q = RequireBounded(longitude) * 60.0 / kMansionArcMinutes;
  while (q >= 9.0) q -= 9.0;
  const double j = Int(q);
  LordShare share;
  share.lord = static_cast<int>(j);
  share.remaining = 1.0 - (q - j);
  return share;
}

}  // namespace rizu
