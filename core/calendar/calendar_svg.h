#pragma once

#include <string>

#include "core/calendar/retrograde_calendar.h"

namespace rizu {

// The calendar as a picture: a row per planet on a time axis with month (or
// year) ticks, each retrograde period a hatched bar with its station dates,
// a line at the birth date, and a legend. The period that holds the birth
// is a solid dark red bar, and the planets of the reading carry their
// reading title beside their name, so the picture reads in black and white
// too. Days outside the station tables are shaded and labelled. The picture
// opens with a <title> and a <desc> that says in words what it shows.
// Returns a standalone SVG document (no XML declaration), UTF-8, well-formed
// XML; the same calendar always gives the same text.
std::string CalendarSvg(const RetrogradeCalendar& calendar);

// The text of the picture's <title>.
std::string CalendarTitle(const RetrogradeCalendar& calendar);

}  // namespace rizu
