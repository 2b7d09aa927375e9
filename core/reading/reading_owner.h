#pragma once

#include <string>

#include "core/record/birth_record.h"

namespace rizu {

// Whose reading a document is: what heads the printout, the reading window,
// the web page and the text reading at a terminal.
struct ReadingOwner {
  std::string name;   // as typed, without the blanks around it
  std::string birth;  // "1 March 2000, 23:02" (local clock time as typed); a
                      // date that is no calendar day as "2000-02-30, 23:02"
  std::string place;  // "City, State, Country", the blank ones left out
};

ReadingOwner OwnerOfRecord(const BirthRecord& record);

// "Rizu Zidi Zorivuvav reading for NAME" ("Rizu Zidi Zorivuvav reading"
// without a name): the printout's document title and print job.
std::string ReadingTitle(const ReadingOwner& owner);

// "Past life reading for NAME, born BIRTH, PLACE", the parts there are.
std::string OwnerLine(const ReadingOwner& owner);

}  // namespace rizu
