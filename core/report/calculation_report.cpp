/*
 * Builds a calendar only when the typed birth date is a real calendar day.
 */
#include "core/report/calculation_report.h"

namespace rizu {

std::optional<RetrogradeCalendar> BirthRecordCalendar(const BirthRecord& record) {
  if (!IsValidDate(record.Year, record.Month, record.Day)) return std::nullopt;
  return BirthCalendar({record.Year, record.Month, record.Day});
}

}  // namespace rizu
