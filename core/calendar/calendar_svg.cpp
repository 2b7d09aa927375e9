/*
 * Draws a retrograde calendar as an SVG document by appending text to one growing string.
 * CalendarSvg builds a Picture over the calendar. Its Write emits, in painting order, the
 * background and title, the shading for days outside the station tables, the time axis with its
 * gridlines, one row per planet, the birth line and the legend. Each drawing helper appends one
 * element to out_, with coordinates written in tenths through AppendNum, so the text does not
 * depend on the locale. X maps a day number onto the plot over the half-open day range first_ to
 * end_.
 */
#include "core/calendar/calendar_svg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/ground/markup_text.h"
#include "core/reading/reading_texts.h"

namespace rizu {
namespace {

// Picture geometry in user units (pixels at 100 %).
constexpr double kWidth = 960;
// The plot spans x 170 to 940; planet names and reading titles sit in the margin to its left, from
// x 12.
constexpr double kPlotLeft = 170;
constexpr double kPlotRight = 940;
constexpr double kAxisY = 54;
constexpr double kRowsTop = 60;
constexpr double kRowHeight = 48;
constexpr double kBarOffset = 17;  // from the top of a row
constexpr double kBarHeight = 14;
constexpr double kHatchStep = 5;
// Row k runs from kRowsTop + k * kRowHeight to the next row's top; the legend position and the
// picture height follow from the last row's bottom.
constexpr double kRowsBottom = kRowsTop + kRowHeight * static_cast<double>(kPlanetCount);
constexpr double kLegendY = kRowsBottom + 42;
constexpr double kHeight = kLegendY + 38;

// Windows up to this many days get monthly ticks and dated bars.
constexpr std::int64_t kMonthlyTicksDays = 430;
// Windows up to this many days get quarterly ticks; longer ones get yearly or multi-year ticks
// (see Axis).
constexpr std::int64_t kQuarterlyTicksDays = 1300;

constexpr std::array<const char*, 12> kMonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Appends a locale-independent decimal with at most one digit after the
// point: coordinates in tenths of a user unit.
void AppendNum(std::string& out, double value) {
  std::array<char, 32> text{};
  // Rounding to tenths before splitting off the digit keeps the sign and the carry right: 12.34
  // gives 123 tenths, "12.3"; 7.96 gives 80 tenths, a bare "8"; -2.25 gives -23 tenths (llround
  // rounds halves away from zero), "-2.3".
  const long long tenths = std::llround(value * 10);
  char* end = std::to_chars(text.data(), text.data() + text.size(), (tenths < 0 ? -tenths : tenths) / 10).ptr;
  out.append(tenths < 0 ? "-" : "");
  out.append(text.data(), end);
  // A zero tenth digit leaves the number as a plain integer with no point.
  if (tenths % 10 != 0) {
    out += '.';
    out += static_cast<char>('0' + (tenths < 0 ? -tenths : tenths) % 10);
  }
}

std::string Num(double value) {
  std::string out;
  AppendNum(out, value);
  return out;
}

// Appends name="value" with a leading blank.
void AppendAttribute(std::string& out, std::string_view name, double value) {
  out += ' ';
  out.append(name);
  out += "=\"";
  AppendNum(out, value);
  out += '"';
}

std::string Escape(std::string_view text) {
  std::string out;
  AppendMarkupEscaped(out, text);
  return out;
}

// The titles are loaded once, on first use, into a function-local static; later calls return the
// same array.
const std::array<std::string, kPlanetCount>& ReadingTitles() {
  static const std::array<std::string, kPlanetCount> titles = [] {
    RizuZidiZorivuvav texts;
    LoadReadingTexts(texts);
    std::array<std::string, kPlanetCount> t;
    for (std::size_t k = 0; k < kPlanetCount; ++k) t[k] = texts.ReadingTitles[k];
    return t;
  }();
  return titles;
}

std::int64_t DayOf(const CivilDate& d) { return DaysFromCivil(d.year, d.month, d.day); }

// A moment as a fractional day number: 18:00 adds 1080 / 1440 = 0.75 to its date's day.
double DayOf(const LocalDateTime& t) {
  return static_cast<double>(DaysFromCivil(t.year, t.month, t.day)) + (t.hour * 60 + t.minute) / 1440.0;
}

// A generous estimate of a label's width: Verdana's figures and lower-case
// letters are about 0.62 em wide.
double TextWidth(std::string_view text, double fontSize) { return static_cast<double>(text.size()) * fontSize * 0.62; }

// Month abbreviation and day without the year, as in "Feb 9"; the month must be 1 to 12 to index
// the table.
std::string ShortDate(const LocalDateTime& t) {
  return std::string(kMonthAbbreviations[static_cast<std::size_t>(t.month - 1)]) + " " + std::to_string(t.day);
}

class Picture {
 public:
  // c_ is a reference, so the calendar must outlive the Picture. end_ is one past the last day, so
  // a one-day window has a span of 1.
  explicit Picture(const RetrogradeCalendar& calendar)
      : c_(calendar), first_(DayOf(calendar.from)), end_(DayOf(calendar.to) + 1) {}

  // Later elements paint over earlier ones: the shading lies under the gridlines, the bars cover
  // the gridlines, and the birth line crosses the bars. The buffer is moved out on return, so
  // Write is meant for a single call per Picture.
  std::string Write() {
    out_.reserve(32768);
    const std::string size = "width=\"" + Num(kWidth) + "\" height=\"" + Num(kHeight) + "\"";
    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" " + size + " viewBox=\"0 0 " + Num(kWidth) +
            " " + Num(kHeight) +
            "\" role=\"img\" aria-labelledby=\"calendar-title calendar-desc\" "
            "font-family=\"Verdana, 'DejaVu Sans', sans-serif\">\n";
    out_ += "<title id=\"calendar-title\">" + Escape(CalendarTitle(c_)) + "</title>\n";
    out_ += "<desc id=\"calendar-desc\">" + Escape(CalendarDescription(c_)) + "</desc>\n";
    // A white ground, so the picture does not show through to whatever lies behind it.
    out_ += "<rect x=\"0\" y=\"0\" " + size + " fill=\"#ffffff\"/>\n";
    Text(12, 24, CalendarTitle(c_), "font-size=\"15\" font-weight=\"bold\"");
    OutsideTables();
    Axis();
    for (std::size_t slot = 0; slot < kPlanetCount; ++slot) Row(slot);
    BirthLine();
    Legend();
    out_ += "</svg>\n";
    return std::move(out_);
  }

 private:
  // Days outside the window are clamped to the plot edges. With a 100-day window, first_ + 50
  // gives 170 + 0.5 * 770 = 555.
  double X(double day) const {
    const double share = (day - static_cast<double>(first_)) / static_cast<double>(end_ - first_);
    return kPlotLeft + std::clamp(share, 0.0, 1.0) * (kPlotRight - kPlotLeft);
  }
  bool Monthly() const { return end_ - first_ <= kMonthlyTicksDays; }

  void Text(double x, double y, std::string_view text, std::string_view attributes = {}) {
    out_ += "<text";
    AppendAttribute(out_, "x", x);
    AppendAttribute(out_, "y", y);
    // Attributes are appended as given, unescaped, so callers pass finished attribute text.
    if (!attributes.empty()) out_.append(" ").append(attributes);
    out_ += '>';
    out_ += Escape(text);
    out_ += "</text>\n";
  }
  void Line(double x1, double y1, double x2, double y2, std::string_view attributes) {
    out_ += "<line";
    AppendAttribute(out_, "x1", x1);
    AppendAttribute(out_, "y1", y1);
    AppendAttribute(out_, "x2", x2);
    AppendAttribute(out_, "y2", y2);
    out_ += ' ';
    out_.append(attributes).append("/>\n");
  }
  // With a title the rect gets a <title> child, which viewers show as a tooltip over the bar.
  void Rect(double x, double y, double w, double h, std::string_view attributes, std::string_view title = {}) {
    out_ += "<rect";
    AppendAttribute(out_, "x", x);
    AppendAttribute(out_, "y", y);
    AppendAttribute(out_, "width", w);
    AppendAttribute(out_, "height", h);
    out_ += ' ';
    out_.append(attributes);
    if (title.empty()) {
      out_ += "/>\n";
    } else {
      out_ += "><title>";
      out_ += Escape(title);
      out_ += "</title></rect>\n";
    }
  }
  // Diagonal hatching inside a rectangle, on one grid for the whole picture
  // so neighbouring bars line up; drawn as one path.
  void Hatch(double x, double y, double w, double h, std::string_view stroke) {
    const std::size_t start = out_.size();
    out_ += "<path d=\"";
    bool any = false;
    // c is where a 45-degree line crosses the bottom edge, on multiples of kHatchStep; starting at
    // x - h also catches lines that cross the bottom left of the box but still pass through it. t0
    // and t1 clip each line to the left edge and to the right or top edge. With x = 100, w = 20
    // and h = 14, c starts at 85: t0 = 15 exceeds t1 = 14, so it is skipped. c = 90 draws from
    // (100, y + 4) to (104, y).
    for (double c = std::floor((x - h) / kHatchStep) * kHatchStep; c < x + w; c += kHatchStep) {
      const double t0 = std::max(0.0, x - c);
      const double t1 = std::min(h, x + w - c);
      // Pieces under half a unit long would only be specks and are left out.
      if (t1 - t0 < 0.5) continue;
      any = true;
      out_ += 'M';
      AppendNum(out_, c + t0);
      out_ += ' ';
      AppendNum(out_, y + h - t0);
      out_ += 'L';
      AppendNum(out_, c + t1);
      out_ += ' ';
      AppendNum(out_, y + h - t1);
    }
    // When no piece qualifies, the opened path is cut back off, so no empty <path> is written.
    if (!any) {
      out_.resize(start);
      return;
    }
    out_ += "\" fill=\"none\" stroke=\"";
    out_.append(stroke);
    out_ += "\" stroke-width=\"1\"/>\n";
  }

  // The window and the tables are both unbroken day ranges, so the window leaves the tables
  // exactly when one of its ends does.
  bool LeavesTables() const { return !WithinStationTables(c_.from) || !WithinStationTables(c_.to); }

  // Shades the parts of the window before kTablesFirstDay and after kTablesLastDay across all
  // rows. Each label sits beside the boundary and reads away from it: the left one ends 4 units
  // before it, the right one starts 4 units after it.
  void OutsideTables() {
    const double tablesFirst = static_cast<double>(DayOf(kTablesFirstDay));
    const double tablesEnd = static_cast<double>(DayOf(kTablesLastDay) + 1);
    const auto shade = [&](double from, double to, std::string_view anchor, double labelX) {
      const double x0 = X(from), x1 = X(to);
      // A strip under one unit wide is not drawn, and neither is its label.
      if (x1 - x0 < 1) return;
      Rect(x0, kRowsTop, x1 - x0, kRowsBottom - kRowsTop, "fill=\"#e4e4e4\"");
      Text(labelX, kRowsTop + 12, "Outside the station tables",
           "font-size=\"11\" font-style=\"italic\" fill=\"#333333\" text-anchor=\"" + std::string(anchor) + "\"");
    };
    if (static_cast<double>(first_) < tablesFirst) shade(static_cast<double>(first_), tablesFirst, "end", X(tablesFirst) - 4);
    if (static_cast<double>(end_) > tablesEnd) shade(tablesEnd, static_cast<double>(end_), "start", X(tablesEnd) + 4);
  }

  void Axis() {
    Line(kPlotLeft, kAxisY, kPlotRight, kAxisY, "stroke=\"#000000\" stroke-width=\"1\"");
    const std::int64_t span = end_ - first_;
    // Up to 430 days the ticks are monthly, up to 1300 quarterly, and beyond that every n years. n
    // grows by one for each 15 years of span: 3000 days is 8 whole years, and (8 + 14) / 15 = 1,
    // so yearly; 6000 days is 16 years, which gives 2.
    const int stepMonths = span <= kMonthlyTicksDays      ? 1
                           : span <= kQuarterlyTicksDays ? 3
                                                          : 12 * static_cast<int>((span / 365 + 14) / 15);
    // The first tick is the first of a month on or after the window's first day: a window from the
    // 15th starts ticking on the next month's 1st. For quarterly steps it then moves to January,
    // April, July or October; for yearly steps it moves to a January of a year divisible by the
    // step in years.
    CivilDate tick{c_.from.year, c_.from.month, 1};
    if (DayOf(tick) < first_) tick = AddMonths(tick, 1);
    while (stepMonths > 1 && (tick.month - 1) % std::min(stepMonths, 12) != 0) tick = AddMonths(tick, 1);
    while (stepMonths >= 12 && tick.year % (stepMonths / 12) != 0) tick = AddMonths(tick, 12);
    // The first tick's label, and each January's, carries the year, so month labels can be placed
    // in time.
    bool labelled = false;
    for (; DayOf(tick) < end_; tick = AddMonths(tick, stepMonths)) {
      const double x = X(static_cast<double>(DayOf(tick)));
      Line(x, kAxisY - 5, x, kRowsBottom, "stroke=\"#c8c8c8\" stroke-width=\"1\"");
      Line(x, kAxisY - 5, x, kAxisY, "stroke=\"#000000\" stroke-width=\"1\"");
      std::string label;
      if (stepMonths >= 12) {
        label = std::to_string(tick.year);
      } else {
        label = kMonthAbbreviations[static_cast<std::size_t>(tick.month - 1)];
        if (tick.month == 1 || !labelled) label.append(" ").append(std::to_string(tick.year));
      }
      labelled = true;
      // A label that would run past the picture's right edge is dropped; its tick and gridline
      // stay.
      if (x + 3 + TextWidth(label, 11) <= kWidth - 4) Text(x + 3, kAxisY - 8, label, "font-size=\"11\"");
    }
  }

  void Row(std::size_t slot) {
    const PlanetCalendar& row = c_.planets[slot];
    const double top = kRowsTop + kRowHeight * static_cast<double>(slot);
    // Only a birth calendar marks the planets of the reading: their names are in dark red, with
    // the reading title underneath.
    const bool inReading = c_.birth && row.retrograde;
    Line(12, top + kRowHeight, kPlotRight, top + kRowHeight, "stroke=\"#d0d0d0\" stroke-width=\"1\"");
    Text(12, top + 22, kPlanetNames[slot],
         inReading ? "font-size=\"13\" font-weight=\"bold\" fill=\"#800000\"" : "font-size=\"13\" font-weight=\"bold\"");
    if (inReading) Text(12, top + 39, ReadingTitles()[slot], "font-size=\"11\" font-style=\"italic\" fill=\"#800000\"");
    const double barY = top + kBarOffset;
    for (const RetrogradePeriod& p : row.periods) {
      const double start = DayOf(p.retrograde), stop = DayOf(p.direct);
      // A bar is at least one unit wide, so a period clamped to an edge or only minutes long still
      // shows.
      const double x0 = X(start), x1 = std::max(X(stop), x0 + 1);
      // The period holding the birth is filled solid; the others are white with hatching, so the
      // two differ without colour.
      const bool holdsBirth = row.during && *row.during == p;
      const std::string title = std::string(kPlanetNames[slot]) + " retrograde " + FormatStationMoment(p.retrograde) +
                                " UT, direct " + FormatStationMoment(p.direct) + " UT, " +
                                std::to_string(PeriodDays(p)) + " days";
      if (holdsBirth) {
        Rect(x0, barY, x1 - x0, kBarHeight, "fill=\"#800000\" stroke=\"#000000\" stroke-width=\"1\"", title);
      } else {
        Rect(x0, barY, x1 - x0, kBarHeight, "fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"1\"", title);
        Hatch(x0, barY, x1 - x0, kBarHeight, "#404040");
      }
      // Station dates are written beside the bars only in monthly windows; longer windows leave
      // them to the bar tooltips.
      if (!Monthly()) continue;
      const bool cutStart = start < static_cast<double>(first_);
      // A period reaching past an end of the window gets an arrow on that end's label, as "< Jan
      // 3" or "Mar 1 >".
      const bool cutEnd = stop >= static_cast<double>(end_);
      // Labels stay within the plot: the start label reads to the right of
      // its station, the end label to the left of its own.
      const std::string startLabel = (cutStart ? "< " : "") + ShortDate(p.retrograde);
      const std::string endLabel = ShortDate(p.direct) + (cutEnd ? " >" : "");
      // The start label is pulled left just enough to end inside the plot. The end label is
      // anchored at its end and pushed right just enough to stay inside the left edge.
      Text(std::min(x0, kPlotRight - TextWidth(startLabel, 10)), barY - 3, startLabel, "font-size=\"10\"");
      Text(std::max(x1, kPlotLeft + TextWidth(endLabel, 10)), barY + kBarHeight + 11, endLabel,
           "font-size=\"10\" text-anchor=\"end\"");
    }
    // The note names the nearest periods when the row has them; the range calendar's rows leave
    // before and after empty.
    if (row.periods.empty()) {
      std::string note = "No retrograde period in this window";
      if (row.before) note += "; last ended " + FormatCalendarDate({row.before->direct.year, row.before->direct.month, row.before->direct.day});
      if (row.after) note += "; next starts " + FormatCalendarDate({row.after->retrograde.year, row.after->retrograde.month, row.after->retrograde.day});
      Text(kPlotLeft + 8, barY + 11, note, "font-size=\"11\" font-style=\"italic\" fill=\"#333333\"");
    }
  }

  void BirthLine() {
    if (!c_.birth) return;
    // The birth date is a whole local day; adding 0.5 puts the line at its midday.
    const double x = X(static_cast<double>(DayOf(*c_.birth)) + 0.5);
    Line(x, kAxisY, x, kRowsBottom + 4, "stroke=\"#800000\" stroke-width=\"2\"");
    const std::string label = "Birth " + FormatCalendarDate(*c_.birth);
    // Within 80 units of a plot edge, the label is anchored to read inward rather than centred, so
    // it stays inside the picture.
    const char* anchor = x < kPlotLeft + 80 ? "start" : x > kPlotRight - 80 ? "end" : "middle";
    Text(x, kRowsBottom + 18, label,
         std::string("font-size=\"12\" font-weight=\"bold\" fill=\"#800000\" text-anchor=\"") + anchor + "\"");
  }

  void Legend() {
    double x = 12;
    const double y = kLegendY;
    Rect(x, y, 28, kBarHeight, "fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"1\"");
    Hatch(x, y, 28, kBarHeight, "#404040");
    Text(x + 34, y + 11, "Retrograde period, from station to station (UT)", "font-size=\"11\"");
    // Legend entries sit at fixed offsets: the birth entries start 330 units along, and the
    // birth-line sample 310 further.
    x += 330;
    if (c_.birth) {
      Rect(x, y, 28, kBarHeight, "fill=\"#800000\" stroke=\"#000000\" stroke-width=\"1\"");
      Text(x + 34, y + 11, "Retrograde on the birth date: in the reading", "font-size=\"11\"");
      x += 310;
      Line(x + 14, y - 2, x + 14, y + kBarHeight + 2, "stroke=\"#800000\" stroke-width=\"2\"");
      Text(x + 26, y + 11, "Birth date (local)", "font-size=\"11\"");
    }
    // The grey sample and its note appear only when the window leaves the tables, matching what
    // OutsideTables shades.
    if (LeavesTables()) {
      Rect(12, y + 20, 28, kBarHeight, "fill=\"#e4e4e4\"");
      Text(46, y + 31, "Outside the station tables (1900 to 2050): periods there are not listed", "font-size=\"11\"");
    }
  }

  const RetrogradeCalendar& c_;
  std::int64_t first_;
  std::int64_t end_;  // the day after the window
  std::string out_;
};

}  // namespace

// A birth calendar is titled by its birth date, a range by its two ends.
std::string CalendarTitle(const RetrogradeCalendar& calendar) {
  if (calendar.birth) return "Retrograde calendar around the birth date " + FormatCalendarDate(*calendar.birth);
  return "Retrograde calendar from " + FormatCalendarDate(calendar.from) + " to " + FormatCalendarDate(calendar.to);
}

// The Picture is a temporary, so Write runs exactly once for it.
std::string CalendarSvg(const RetrogradeCalendar& calendar) { return Picture(calendar).Write(); }

}  // namespace rizu
