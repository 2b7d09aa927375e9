/*
 * Writes the CSV table form of a batch. TableLayout's constructor turns the --columns list (all
 * columns when it is empty) into an ordered list of picks, each either a cell of the input row or
 * an answer column, and renders the header once. AppendLine then writes one line per answer. It
 * either copies the row's own cell or derives the cell from the answer's line, status, message or
 * finished command. AppendCsvField escapes every text cell, so the header and the lines quote
 * alike, and a refused row, having no command, leaves the reading columns empty.
 */
#include "cli/batch_table.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <system_error>

#include "cli/cli_support.h"
#include "core/ground/message_text.h"
#include "core/ground/planet_names.h"

namespace rizu::cli {
namespace {

// The positions follow kAnswerColumns, so an index found there by name selects the matching case
// in AppendAnswerField; the static_assert catches a difference in count.
enum AnswerColumn : std::size_t {
  kRow,
  kStatus,
  kMessage,
  kRetrograde,
  kTitles,
  kAscendant,
  kMoonLongitude,
  kMoonMansion,
  kTopoMoonMansion,
  kCurrentPeriods,
  kTopoCurrentPeriods,
  kAnswerColumnCount
};
static_assert(std::size(kAnswerColumns) == kAnswerColumnCount);

// The header's names are birth options, checked before: none needs escaping.
std::string AllColumnNames(const std::vector<std::string>& inputColumns) {
  std::string names = "the input's ";
  for (std::size_t i = 0; i < inputColumns.size(); ++i) names += (i == 0 ? "" : ",") + inputColumns[i];
  names += " and the answer's ";
  for (std::size_t i = 0; i < std::size(kAnswerColumns); ++i) (names += i == 0 ? "" : ",") += kAnswerColumns[i];
  return names;
}

// to_chars without a precision gives the shortest text that reads back as the same double, which
// fits the 32 characters.
void AppendNumber(std::string& out, double value) {
  char text[32];
  const std::to_chars_result r = std::to_chars(std::begin(text), std::end(text), value);
  out.append(text, r.ptr);
}

void AppendNumber(std::string& out, std::size_t value) {
  char text[24];
  const std::to_chars_result r = std::to_chars(std::begin(text), std::end(text), value);
  out.append(text, r.ptr);
}

// "LatDegrees: not a number: \"4x\"; ..." for the steps that failed.
std::string FailedSteps(const CalculateCommand& command) {
  std::string text = "steps that failed: ";
  bool first = true;
  for (const StageFailure& f : command.Failures()) {
    if (!first) text += "; ";
    first = false;
    text += f.step + ": " + f.reason;
  }
  return text;
}

// Row, status and message are written for every answer; the other columns need the finished
// command and stay empty without it.
void AppendAnswerField(std::string& out, std::size_t column, const TableLayout::Answer& a) {
  switch (column) {
    case kRow:
      AppendNumber(out, a.line);
      return;
    case kStatus:
      AppendNumber(out, static_cast<std::size_t>(a.status));
      return;
    // A refused row shows its refusal; a row with a reading shows its failed steps, or an empty
    // cell when none failed.
    case kMessage:
      if (a.command == nullptr) {
        AppendCsvField(out, a.message);
      } else if (!a.command->Failures().empty()) {
        AppendCsvField(out, FailedSteps(*a.command));
      }
      return;
    default:
      break;
  }
  if (a.command == nullptr) return;  // a refused row has no reading
  const CalculateCommand& c = *a.command;
  const auto& flags = c.Reading().RetroFlags;
  switch (column) {
    // The planets whose flag is not direct, in slot order and separated by spaces; empty when
    // every planet is direct.
    case kRetrograde: {
      bool first = true;
      for (std::size_t k = 0; k < kPlanetCount; ++k) {
        if (flags[k] == kDirectFlag) continue;
        if (!first) out += ' ';
        first = false;
        out += kPlanetNames[k];
      }
      return;
    }
    // Titles of the same planets, joined by "; " and then escaped as one field.
    case kTitles: {
      std::string titles;
      for (std::size_t k = 0; k < kPlanetCount; ++k) {
        if (flags[k] == kDirectFlag) continue;
        if (!titles.empty()) titles += "; ";
        titles += c.Reading().ReadingTitles[k];
      }
      AppendCsvField(out, titles);
      return;
    }
    case kAscendant:
      AppendNumber(out, c.PlanetPosition().Ascendant);
      return;
    case kMoonLongitude:
      AppendNumber(out, c.Ephemeris().MoonLongitude);
      return;
    case kMoonMansion:
      AppendCsvField(out, c.Ephemeris().MoonMansion);
      return;
    case kTopoMoonMansion:
      AppendCsvField(out, c.Ephemeris().TopoMoonMansion);
      return;
    case kCurrentPeriods:
      AppendCsvField(out, c.Ephemeris().CurrentPeriods);
      return;
    case kTopoCurrentPeriods:
      AppendCsvField(out, c.Ephemeris().TopoCurrentPeriods);
      return;
    default:
      return;
  }
}

}  // namespace

// Quotes only text holding a comma, quote or line break, doubling each inner quote: a"b becomes
// "a""b", while plain text is copied as it is.
void AppendCsvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

TableLayout::TableLayout(const std::vector<std::string>& inputColumns, std::string_view chosen) {
  const auto inputIndex = [&](std::string_view name) {
    return static_cast<std::size_t>(std::find(inputColumns.begin(), inputColumns.end(), name) - inputColumns.begin());
  };
  const auto answerIndex = [&](std::string_view name) {
    return static_cast<std::size_t>(std::find(std::begin(kAnswerColumns), std::end(kAnswerColumns), name) -
                                    std::begin(kAnswerColumns));
  };
  std::vector<std::string_view> names;
  if (chosen.empty()) {
    names.assign(inputColumns.begin(), inputColumns.end());
    names.insert(names.end(), std::begin(kAnswerColumns), std::end(kAnswerColumns));
  } else {
    // Splits at every comma and keeps empty pieces. For "name,status", the first find gives 4 and
    // pushes "name", and the next find returns npos, clamped to 11, which pushes "status" and ends
    // the loop.
    for (std::size_t start = 0;;) {
      const std::size_t comma = std::min(chosen.find(',', start), chosen.size());
      names.push_back(chosen.substr(start, comma - start));
      if (comma == chosen.size()) break;
      start = comma + 1;
    }
  }
  // A name already seen earlier in the list is refused, so no column appears twice in the header.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string_view name = names[i];
    if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), name) !=
        names.begin() + static_cast<std::ptrdiff_t>(i)) {
      throw UsageError("--columns: " + QuotedForMessage(name) + " is named twice");
    }
    // Input columns are tried first, so a name that is both an input column and an answer column
    // picks the row's own cell.
    if (const std::size_t in = inputIndex(name); in < inputColumns.size()) {
      columns_.push_back({true, in});
    } else if (const std::size_t answer = answerIndex(name); answer < kAnswerColumnCount) {
      columns_.push_back({false, answer});
    } else {
      throw UsageError("--columns: " + QuotedForMessage(name) + " is no column; the columns are " +
                       AllColumnNames(inputColumns));
    }
    if (!header_.empty()) header_ += ',';
    AppendCsvField(header_, name);
  }
  header_ += '\n';
}

void TableLayout::AppendLine(std::string& out, const Answer& answer) const {
  bool first = true;
  for (const Column& column : columns_) {
    if (!first) out += ',';
    first = false;
    if (!column.input) {
      AppendAnswerField(out, column.index, answer);
    } else if (answer.fields != nullptr && column.index < answer.fields->size()) {
      AppendCsvField(out, (*answer.fields)[column.index]);
    }
  }
  out += '\n';
}

}  // namespace rizu::cli
