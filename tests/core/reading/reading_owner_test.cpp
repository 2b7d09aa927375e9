/*
 * Checks how OwnerOfRecord turns a BirthRecord into trimmed name, birth and place texts, and how
 * ReadingTitle and OwnerLine build on those three texts. It covers a normal record, an all-blank
 * name and a date that no calendar has.
 */
#include "core/reading/reading_owner.h"

#include <gtest/gtest.h>

namespace rizu {
namespace {

// Fixes the clock at 23:02 and gives a padded city with a blank state, so each test varies only
// the name and the date.
BirthRecord Birth(std::string name, int year, int month, int day) {
  BirthRecord r;
  r.Name = std::move(name);
  r.Year = static_cast<std::int16_t>(year);
  r.Month = static_cast<std::int16_t>(month);
  r.Day = static_cast<std::int16_t>(day);
  r.Hour = 23;
  r.Minute = 2;
  r.City = " Dayton ";
  r.State = "";
  r.Country = "USA";
  return r;
}

TEST(ReadingOwner, NamesThePersonTheBirthAndThePlace) {
  const ReadingOwner owner = OwnerOfRecord(Birth("  Ann Example ", 2000, 3, 1));
  EXPECT_EQ(owner.name, "Ann Example");
  EXPECT_EQ(owner.birth, "1 March 2000, 23:02");
  EXPECT_EQ(owner.place, "Dayton, USA");  // blank parts left out, blanks around trimmed
  EXPECT_EQ(ReadingTitle(owner), "Rizu Zidi Zorivuvav reading for Ann Example");
  EXPECT_EQ(OwnerLine(owner), "Past life reading for Ann Example, born 1 March 2000, 23:02, Dayton, USA");
}

TEST(ReadingOwner, ShowsADateThatIsNoCalendarDayAsTypedAndWantsNoName) {
  // February 30 is kept as typed, in year-month-day form. The all-blank name drops the "for" part
  // from both the title and the line.
  const ReadingOwner owner = OwnerOfRecord(Birth("   ", 2001, 2, 30));
  EXPECT_EQ(owner.birth, "2001-02-30, 23:02");
  EXPECT_EQ(ReadingTitle(owner), "Rizu Zidi Zorivuvav reading");
  EXPECT_EQ(OwnerLine(owner), "Past life reading, born 2001-02-30, 23:02, Dayton, USA");
}

}  // namespace
}  // namespace rizu
