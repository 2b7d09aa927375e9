#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace rizu {

// A report sink is a type with
//
//   BeginObject() EndObject() BeginArray() EndArray()
//   Key(std::string_view)  String(std::string_view)  Bool(bool)
//   Integer(std::int64_t)  Double(double)  Null()
//
// that writes each call in turn: a JSON writer, typically. The report's
// walk (calculation_report.h) is templates over the sink, so that a batch
// of many reports pays for no virtual call.

// Key and value at once, the value written as its type asks: a bool as
// Bool, any other whole number as Integer, a floating number as Double,
// a text as String.
template <class Sink, class Value>
void ReportMember(Sink& sink, std::string_view name, const Value& value) {
  sink.Key(name);
  if constexpr (std::is_same_v<Value, bool>) {
    sink.Bool(value);
  } else if constexpr (std::is_integral_v<Value>) {
    sink.Integer(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_floating_point_v<Value>) {
    sink.Double(static_cast<double>(value));
  } else {
    sink.String(std::string_view(value));
  }
}

// Gives a sink `Member(name, value)`, as ReportMember writes it:
// `class MyWriter : public SinkMembers<MyWriter>`.
template <class Sink>
class SinkMembers {
 public:
  template <class Value>
  void Member(std::string_view name, const Value& value) {
    ReportMember(static_cast<Sink&>(*this), name, value);
  }
};

}  // namespace rizu
