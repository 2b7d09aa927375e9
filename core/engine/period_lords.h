#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rizu {

// The nine period lords in cycle order, two-letter codes packed.
inline constexpr std::string_view kPeriodLords = "KeVeSuMoMaRaJuSaMe";
inline constexpr int kLordCount = 9;
// Major period of each lord in years; the nine add up to 120.
inline constexpr std::array<int, kLordCount> kPeriodYears{7, 20, 6, 10, 7, 18, 16, 19, 17};
// Days of one year and of one whole cycle of lords.
inline constexpr double kDaysPerYear = 365.25;
inline constexpr double kCycleDays = 43830.0;

// Two-letter code of lord j (0-8).
std::string_view LordCode(int lord);

// The lord after j, 0 after 8.
int NextLord(int lord);

// Years of lord j's major period, checked: throws std::out_of_range for a
// lord outside 0-8.
int PeriodYearsOf(int lord);

// Lord of the period a longitude's mansion starts, and how much of the
// mansion is still ahead.
struct LordShare {
  int lord = 0;            // 0-8
  double remaining = 1.0;  // remaining fraction of the mansion, 0 < r <= 1
};

// Given: longitude in degrees, 0..360. Returns: the lord (mansion index
// modulo 9) and the remaining fraction 1 - (q - Int(q)), q the mansion count.
LordShare LordOf(double longitude);

// Sub-period lord at a point of a major period.
// Given: r, the remaining fraction (0..1) of the major period of lord k0
//   (0-8). Returns: the lord (0-8) whose sub-period runs there; sub-periods
//   start with k0 and take PeriodYears[k]/120 of the major period each.
int SubPeriodLord(double remaining, int majorLord);

// Sub-sub-period lord at a point of a major period; arguments as for
// SubPeriodLord. Returns: lord 0-8.
int SubSubPeriodLord(double remaining, int majorLord);

// Lord codes of a major, sub and sub-sub period joined by "/" ("Ke/Ve/Su").
std::string PeriodCodes(int majorLord, int subLord, int subSubLord);

// Periods running a number of days into a cycle of lords.
// Given: days from the start of a 120-year cycle that begins with lord k0
//   (any sign and size: whole 43830-day cycles are added or removed first).
// Returns: major, sub and sub-sub lord codes joined by "/", e.g. "Ve/Ra/Ju".
std::string PeriodsAtDay(double days, int cycleStartLord);

// Day difference written as years, months and days.
// Given: days (may have a fraction). Returns: for example
//   "1 year 3 month(s) 9 days" for 465 and "17 days" for 17; years of 365.25
//   days and months of 30 are left out when zero.
std::string PeriodOffsetText(double days);

// The same text written over `text`, whose storage is reused; `text` is left
// as it was when it throws.
void WritePeriodOffsetText(double days, std::string& text);

}  // namespace rizu
