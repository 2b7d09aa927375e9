/*
 * Turns a birth record into the past-life reading text, sent as formatted runs to a ReadingSink.
 * ComposeReading first validates the birth date-time through BirthDateOf. It then asks the
 * retrograde test about every planet slot and stores the answers in state.RetroFlags. Only after
 * that does ComposeReadingFromFlags write anything, so a failed date or test leaves the sink
 * untouched. Each retrograde slot yields one block from the state's text arrays. With no
 * retrograde slot, a short introduction is written instead. A single ParagraphBuffer joins each
 * paragraph to its CR LF breaks.
 */
#include "core/reading/compose_reading.h"

#include <string>

#include "core/reading/reading_texts.h"
#include "core/ground/programming_error.h"

namespace rizu {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kFeaturesHeading = "Features In Present Life : ";
constexpr std::string_view kPastLifeHeading = "Past Life Experiences : ";
constexpr std::string_view kEffectsHeading = "Effects On Present Life : ";
constexpr std::string_view kSuggestionHeading = "Suggestion : ";
constexpr std::string_view kNoRetrogradeSentence = "You do not have any planets in retrograde motion in your chart.";
constexpr std::string_view kNotApplicableSentence = "This Past Life Reading is not applicable for you.";

constexpr bool kBold = true;
constexpr bool kPlain = false;

// Joins a paragraph to the line breaks after it in one buffer that the whole
// reading reuses, instead of a new string per paragraph. Each view it hands
// out lasts until the next call; every sink copies what it is given.
class ParagraphBuffer {
 public:
  // Room for the longest paragraph (about 600 bytes) and its breaks, so the
  // buffer is allocated once per reading.
  ParagraphBuffer() { buffer_.reserve(1024); }

  // Returns a view into buffer_, valid only until the next call. WithBreaks("abc", 2) yields
  // "abc\r\n\r\n", 7 bytes. assign keeps the reserved capacity, so repeated calls do not
  // reallocate.
  std::string_view WithBreaks(std::string_view text, int breaks) {
    buffer_.assign(text);
    for (int i = 0; i < breaks; ++i) buffer_ += kLineBreak;
    return buffer_;
  }

 private:
  std::string buffer_;
};

// Sends one planet's block: an underlined dark-red title, then four bold headings, each followed
// on the same line by its plain paragraph. The final paragraph gets three breaks, which leaves an
// extra blank line before the next planet's title.
void WritePlanetBlock(const RizuZidiZorivuvav& state, ReadingSlot k, ParagraphBuffer& paragraph, ReadingSink& sink) {
  // The title is the only underlined text of the reading.
  sink.SetUnderline(true);
  sink.AppendText(kBold, kDarkRed, paragraph.WithBreaks(state.ReadingTitles[k], 2));
  // Underline is turned off before the first heading, so only the title is underlined. AppendText
  // applies it when the text is inserted.
  sink.SetUnderline(false);
  sink.AppendText(kBold, kBlack, kFeaturesHeading);
  sink.AppendText(kPlain, kBlack, paragraph.WithBreaks(state.PresentLifeTexts[k], 2));
  sink.AppendText(kBold, kBlack, kPastLifeHeading);
  sink.AppendText(kPlain, kBlack, paragraph.WithBreaks(state.PastLifeTexts[k], 2));
  sink.AppendText(kBold, kBlack, kEffectsHeading);
  sink.AppendText(kPlain, kBlack, paragraph.WithBreaks(state.EffectsTexts[k], 2));
  sink.AppendText(kBold, kBlack, kSuggestionHeading);
  sink.AppendText(kPlain, kBlack, paragraph.WithBreaks(state.SuggestionTexts[k], 3));
}

void WriteEmptyChartBlock(ReadingSink& sink) {
  ParagraphBuffer paragraph;
  // Uses its own buffer because it runs only when no planet block was written.
  sink.AppendText(kPlain, kBlack, paragraph.WithBreaks(IntroText, 2));
  sink.AppendText(kBold, kBlack, paragraph.WithBreaks(kNoRetrogradeSentence, 2));
  // The closing sentence gets no line breaks, so the reading ends right after it.
  sink.AppendText(kBold, kBlack, kNotApplicableSentence);
}

}  // namespace

LocalDateTime BirthDateOf(const BirthRecord& r) {
  // The date is checked before the time so that an impossible date is reported first. MonthName is
  // only called for months 1-12; any other month shows as "month 13".
  if (!IsValidDate(r.Year, r.Month, r.Day)) {
    throw InvalidBirthDate("the birth date " + std::to_string(r.Day) + " " +
                           (r.Month >= 1 && r.Month <= 12 ? std::string(MonthName(r.Month))
                                                          : "month " + std::to_string(r.Month)) +
                           " " + std::to_string(r.Year) + " does not exist");
  }
  if (!IsValidClockTime(r.Hour, r.Minute)) {
    // The minute is not zero-padded in the message, so 7:05 appears as "7:5".
    throw InvalidBirthDate("the birth time " + std::to_string(r.Hour) + ":" + std::to_string(r.Minute) +
                           " is not a clock time");
  }
  return LocalDateTime{r.Year, r.Month, r.Day, r.Hour, r.Minute};
}

void ComposeReading(const BirthRecord& record, RizuZidiZorivuvav& state, const RetrogradeTest& isRetrograde,
                    ReadingSink& sink) {
  // The date is converted before the test is checked, so a bad record raises InvalidBirthDate even
  // when no test was given.
  const LocalDateTime birthDate = BirthDateOf(record);
  if (!isRetrograde) throw ProgrammingError("no retrograde test given");
  // Every answer is stored before any output. If the test throws at slot k, the flags of the
  // earlier slots have already been overwritten, while slot k and the later ones keep their old
  // values, and the sink has received nothing.
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) {
    state.RetroFlags[k] = isRetrograde(ReadingPlanetName(k), birthDate) ? kRetrogradeFlag : kDirectFlag;
  }
  ComposeReadingFromFlags(state, sink);
}

void ComposeReadingFromFlags(const RizuZidiZorivuvav& state, ReadingSink& sink) {
  bool anyRetrograde = false;
  ParagraphBuffer paragraph;
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) {
    // Any flag other than kDirectFlag counts as retrograde, not only kRetrogradeFlag.
    if (state.RetroFlags[k] != kDirectFlag) {
      anyRetrograde = true;
      WritePlanetBlock(state, k, paragraph, sink);
    }
  }
  if (!anyRetrograde) WriteEmptyChartBlock(sink);
}

}  // namespace rizu
