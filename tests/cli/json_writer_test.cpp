#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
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

// Double writes each number with nlohmann::detail::to_chars, the library's
// internal that its dump uses, since no public call writes the library's
// bytes into the text's own room. std::to_chars would not do: it gives the
// shortest form that reads back, where the library's algorithm now and then
// gives a digit more (16.738842000000002 for the double 16.738842 reads as)
// or another last digit; of three million random bit patterns 4,152 came
// out otherwise, of three million longitudes of 0 to 360, 1,928. The two
// tests below fail when a new version of the library writes numbers another
// way, or when its dump and that internal part ways: then look at
// JsonWriter::Double before anything else.

double Double(std::uint64_t bits) { return std::bit_cast<double>(bits); }

std::string WrittenDouble(double d) {
  std::string out;
  JsonWriter w(out);
  w.Double(d);
  return out;
}

// A large generated set of doubles of every kind the library writes in its
// own way: random bit patterns, longitudes, short decimals, whole numbers,
// powers of ten and their neighbours across the switch between fixed and
// exponent form, both signs.
TEST(JsonWriter, WritesEveryNumberOfALargeSetAsTheLibrary) {
  std::vector<double> doubles;
  std::mt19937_64 rng(20261212);
  for (int i = 0; i < 200000; ++i) doubles.push_back(Double(rng()));
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  for (int i = 0; i < 100000; ++i) doubles.push_back(longitude(rng));
  for (int i = 0; i < 50000; ++i) {
    const auto digits = static_cast<double>(rng() % 100000000);
    doubles.push_back(digits / std::pow(10.0, static_cast<double>(rng() % 12)));
    doubles.push_back(static_cast<double>(rng() % (std::uint64_t{1} << 60)));
  }
  for (int e = -324; e <= 308; ++e) {
    const double p = std::pow(10.0, e);
    for (const double d : {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY), 1.5 * p, 123456789 * p}) {
      doubles.push_back(d);
    }
  }
  for (const double d : {0.0, 1.0, std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::max(), std::numeric_limits<double>::epsilon()}) {
    doubles.push_back(d);
  }
  const std::size_t count = doubles.size();
  for (std::size_t i = 0; i < count; ++i) doubles.push_back(-doubles[i]);

  std::size_t differing = 0;
  for (const double d : doubles) {
    if (!std::isfinite(d)) continue;
    const std::string written = WrittenDouble(d);
    const std::string library = LibraryDump(Json(d), -1);
    if (written != library && ++differing <= 5) {
      ADD_FAILURE() << "the library writes " << library << ", the writer " << written;
    }
  }
  EXPECT_EQ(differing, 0u) << "of " << doubles.size() << " doubles";
}

// The library's form, as the tool has always written it: ".0" after a whole
// number, fixed form from 1e-4 up to 15 digits before the point, exponents
// of at least two digits with their sign, and the digits the library's
// algorithm gives where the shortest form would be another.
TEST(JsonWriter, NumbersKeepTheLibrarysForm) {
  const std::vector<std::pair<double, std::string>> cases{
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1.0, "1.0"},
      {-7.0, "-7.0"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {263.1901, "263.1901"},
      {1e-4, "0.0001"},
      {0.00012345, "0.00012345"},
      {1e-5, "1e-05"},
      {123456789012345.0, "123456789012345.0"},
      {1e15, "1e+15"},
      {1234567890123456.0, "1.234567890123456e+15"},
      {1e21, "1e+21"},
      {-2.5e-300, "-2.5e-300"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      // Not the shortest forms (16.738842, 147.4148884946528, 0.091055614).
      {0x1.0bd24bfd2e947p+4, "16.738842000000002"},
      {0x1.26d46c43c80a8p+7, "147.41488849465281"},
      {0x1.74f6bb43f487cp-4, "0.09105561400000001"},
      // Not the closest of the shortest (1.2381497353139132e+15).
      {0x1.1985ccc9bc7e5p+50, "1.2381497353139133e+15"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(WrittenDouble(value), text) << "the writer";
    EXPECT_EQ(LibraryDump(Json(value), -1), text) << "the library's dump";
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
