#pragma once

#include <string>
#include <string_view>

namespace rizu {

// Percent-encodes text for one query value of a web address: every byte
// other than the unreserved letters, digits, '-', '.', '_' and '~' becomes
// %XX (upper-case hex), so '&', '#', '?', '+', '=', '%', blanks and the
// UTF-8 bytes of non-ASCII letters cannot end or change the query.
std::string PercentEncode(std::string_view text);

// The web address of a search for the place phrase. The site address rides
// along as the search's source tag, encoded like the phrase.
std::string WebSearchUrl(std::string_view phrase, std::string_view siteAddress);

}  // namespace rizu
