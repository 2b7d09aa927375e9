#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rizu::cli {
namespace {

using Json = nlohmann::ordered_json;

std::string LibraryDump(const Json& j, int indent) { return j.dump(indent, ' ', false, Json::error_handler_t::replace); }

// Writes a value the way a report does, recursively, so that any document
// can be written by both and compared byte for byte.
void WriteLikeTheLibrary(JsonWriter& w, const Json& j) {
  switch (j.type()) {
    case Json::value_t::object:
      w.BeginObject();
      for (const auto& [key, value] : j.items()) {
        w.Key(key);
        WriteLikeTheLibrary(w, value);
      }
      w.EndObject();
      break;
    case Json::value_t::array:
      w.BeginArray();
      for (const Json& value : j) WriteLikeTheLibrary(w, value);
      w.EndArray();
      break;
    case Json::value_t::string: w.String(j.get_ref<const std::string&>()); break;
    case Json::value_t::boolean: w.Bool(j.get<bool>()); break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: w.Integer(j.get<std::int64_t>()); break;
    case Json::value_t::number_float: w.Double(j.get<double>()); break;
    default: w.Null();
  }
}

std::string Written(const Json& j, int indent) {
  std::string out;
  JsonWriter w(out, indent);
  WriteLikeTheLibrary(w, j);
  return out;
}

// Texts that need escapes, that are well-formed UTF-8 beyond ASCII, and that
// are malformed in each way a decoder must catch.
const std::vector<std::string> kTexts = {
    "",
    "plain",
    "quote \" backslash \\ slash /",
    "\b\f\n\r\t \x01 \x1f \x7f",
    std::string("nul \0 inside", 12),
    "17\u00B0 20' 45\" Sco",
    "\u20AC \U0001F600 \uFFFD",
    "lone \x80 continuation",
    "overlong \xC0\x80 and \xE0\x80\x80",
    "surrogate \xED\xA0\x80",
    "above \xF4\x90\x80\x80",
    "cut short \xE2\x82",
    "\xF0\x9F\x98",
    "bad \xFF and \xFE",
    "mixed \xC3\xA9 \xC3 \"q\"",
};

TEST(JsonWriter, WritesTextsByteForByteAsTheLibrary) {
  for (const std::string& text : kTexts) {
    for (const int indent : {-1, 2}) {
      const Json j = text;
      EXPECT_EQ(Written(j, indent), LibraryDump(j, indent)) << Json(text).dump(-1, ' ', true, Json::error_handler_t::replace);
    }
  }
}

TEST(JsonWriter, WritesNumbersAsTheLibrary) {
  const double doubles[] = {0.0, -0.0, 12.0, 0.1, 1.0 / 3, 1e-7, 123456789012345.0, 1e21, -2.5e-300,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  for (const double d : doubles) EXPECT_EQ(Written(Json(d), -1), LibraryDump(Json(d), -1)) << d;
  for (const std::int64_t n : {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max()}) {
    EXPECT_EQ(Written(Json(n), -1), LibraryDump(Json(n), -1));
  }
}

TEST(JsonWriter, LaysOutNestingAsTheLibraryCompactAndIndented) {
  const Json doc = Json::parse(R"({"a":[1,2.5,{"b":[]}],"c":{},"d":[[]],"e":{"f":{"g":null}},"h":[true,false,"x"]})");
  for (const int indent : {-1, 0, 2, 4}) EXPECT_EQ(Written(doc, indent), LibraryDump(doc, indent)) << indent;
}

TEST(JsonWriter, TakesARawValueOnlyWhenCompact) {
  std::string out;
  JsonWriter compact(out);
  compact.BeginArray();
  compact.Raw(R"({"k":1})");
  compact.Integer(2);
  compact.EndArray();
  EXPECT_EQ(out, R"([{"k":1},2])");
  std::string indented;
  JsonWriter pretty(indented, 2);
  EXPECT_THROW(pretty.Raw("1"), std::logic_error);
  EXPECT_THROW(pretty.EndObject(), std::logic_error);
}

}  // namespace
}  // namespace rizu::cli
