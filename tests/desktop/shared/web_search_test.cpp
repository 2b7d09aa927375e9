/*
 * Checks that PercentEncode leaves only letters, digits and '-', '.', '_', '~' as they are, and
 * writes every other byte as %XX with uppercase hex, one byte at a time. That covers multi-byte
 * UTF-8, stray bytes and control bytes alike. WebSearchUrl must place the encoded phrase in the q
 * value and the encoded site in the t value. Characters such as &, #, ? and + in either input
 * therefore cannot end or change the query.
 */
#include "desktop/shared/web_search.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace rizu {
namespace {

struct EncodeCase {
  std::string text;
  std::string encoded;
};

// Names the case by its ASCII-only encoded form.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << '"' << c.encoded << '"'; }

class PercentEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(PercentEncodeTest, LeavesNothingThatEndsOrChangesAQuery) {
  EXPECT_EQ(PercentEncode(GetParam().text), GetParam().encoded) << "for \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    HostilePhrases, PercentEncodeTest,
    ::testing::Values(
        EncodeCase{"Paris Texas USA Latitude Longitude", "Paris%20Texas%20USA%20Latitude%20Longitude"},
        EncodeCase{"A&B=C", "A%26B%3DC"},
        EncodeCase{"x#frag?y=1", "x%23frag%3Fy%3D1"},
        EncodeCase{"1+1 100%", "1%2B1%20100%25"},
        EncodeCase{"  lead", "%20%20lead"},
        EncodeCase{"Z\xC3\xBCrich S\xC3\xA3o", "Z%C3%BCrich%20S%C3%A3o"},    // UTF-8 bytes, each encoded
        EncodeCase{"\xFF\x01/\\\"<>", "%FF%01%2F%5C%22%3C%3E"},               // stray and control bytes
        EncodeCase{"keep-._~09azAZ", "keep-._~09azAZ"},
        EncodeCase{"", ""}));

TEST(WebSearchUrl, CarriesTheEncodedPhraseAndSiteAsQueryValues) {
  EXPECT_EQ(WebSearchUrl("Tom & Jerry #1? a+b", "https://example.org/a?b=c&d"),
            "https://duckduckgo.com/?q=Tom%20%26%20Jerry%20%231%3F%20a%2Bb&t=https%3A%2F%2Fexample.org%2Fa%3Fb%3Dc%26d");
}

TEST(WebSearchUrl, AnEmbeddedNulByteStaysInsideTheQuery) {
  // The length constructor keeps the NUL, where a C-string constructor would stop at it. The
  // expected "%00" shows the byte is encoded rather than cutting the query short.
  const std::string phrase("a\0b", 3);
  EXPECT_EQ(WebSearchUrl(phrase, ""), "https://duckduckgo.com/?q=a%00b&t=");
}

}  // namespace
}  // namespace rizu
