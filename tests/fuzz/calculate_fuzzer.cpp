// Drives arbitrary entry inputs through validation and, when they pass,
// through the whole calculate command and the JSON report. Any crash,
// uncaught exception or sanitizer report is a finding.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/json_report.h"
#include "core/command/calculate_command.h"
#include "core/record/entry_inputs.h"
#include "core/command/validation.h"

namespace {

class DiscardSink : public rizu::ReadingSink {
 public:
  void SetUnderline(bool) override {}
  void AppendText(bool, rizu::TextColor, std::string_view) override {}
};

// A list position: mostly near the list's size, sometimes any int.
int ListPosition(FuzzedDataProvider& p) {
  return p.ConsumeIntegralInRange<int>(0, 3) != 0 ? p.ConsumeIntegralInRange<int>(-2, 80) : p.ConsumeIntegral<int>();
}

// The text of a list item or a number box: mostly a small number, as the
// lists and boxes hold, sometimes any 16-bit-busting number or any bytes.
std::string ItemText(FuzzedDataProvider& p) {
  switch (p.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
    case 1:
      return std::to_string(p.ConsumeIntegralInRange<int>(-3, 72));
    case 2:
      return std::to_string(p.ConsumeIntegralInRange<int>(-40000, 40000));
    default:
      return p.ConsumeRandomLengthString(12);
  }
}

rizu::ListChoice Choice(FuzzedDataProvider& p) {
  rizu::ListChoice c;
  c.text = ItemText(p);
  c.index = ListPosition(p);
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider p(data, size);
  rizu::EntryInputs in;
  in.txtName = p.ConsumeRandomLengthString(16);
  in.cboDate = Choice(p);
  in.cboMonth = Choice(p);
  in.cboYear = Choice(p);
  // Years are mostly those of the year list.
  if (p.ConsumeBool()) in.cboYear.text = std::to_string(p.ConsumeIntegralInRange<int>(1899, 2051));
  in.cboHour = Choice(p);
  in.cboMinute = Choice(p);
  in.cboTimeZone = Choice(p);
  in.txtLatD = ItemText(p);
  in.txtLatM = ItemText(p);
  in.txtLonD = ItemText(p);
  in.txtLonM = ItemText(p);
  in.txtCity = p.ConsumeRandomLengthString(16);
  in.txtState = p.ConsumeRandomLengthString(16);
  in.txtCountry = p.ConsumeRandomLengthString(16);
  in.optLatSouth = static_cast<rizu::OptionChoice>(p.ConsumeIntegralInRange<int>(-1, 1));
  in.optLongEast = static_cast<rizu::OptionChoice>(p.ConsumeIntegralInRange<int>(-1, 1));
  in.chkDST = static_cast<rizu::CheckState>(p.ConsumeIntegralInRange<int>(0, 2));
  const rizu::CivilDate today{p.ConsumeIntegralInRange<int>(1, 9999), p.ConsumeIntegralInRange<int>(1, 12),
                              p.ConsumeIntegralInRange<int>(1, 28)};

  if (rizu::FirstFailedRule(in)) return 0;
  rizu::CalculateCommand command([today] { return today; });
  DiscardSink sink;
  const auto failures = command.Run(in, sink);
  // A second run over the state the first one left, as after Back.
  command.Run(in, sink);
  const std::string json = rizu::cli::JsonReportText(command, failures);
  return json.empty() ? 1 : 0;
}
