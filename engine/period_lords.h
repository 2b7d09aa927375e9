#pragma once

#include <string>

namespace rizu {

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

}  // namespace rizu
