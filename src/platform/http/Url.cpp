/*
 * Takes addresses apart, puts them together again, and converts text to and from percent-encoding.
 * Parsing cuts pieces off the end of the text, fragment first and then query, before it splits
 * scheme, authority and path; one bad piece refuses the whole address. Query and path stay escaped
 * in the parsed result, and the field functions do the escaping for names and values. The host
 * tests rely on the lower case that parsing gives the host.
 */
#include "platform/http/Url.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/text/Strings.h"
#include "platform/crypto/Encoding.h"

namespace platform {
namespace {

namespace strings = engine::strings;

// An empty text fails, which is how an empty scheme, host or port comes to be refused.
bool IsMadeOf(std::string_view text, std::string_view punctuation) {
  return !text.empty() && std::ranges::all_of(text, [&](unsigned char byte) {
    return std::isalnum(byte) || punctuation.find(static_cast<char>(byte)) != punctuation.npos;
  });
}

/// Removes the first `mark` and all after it from `text`, and returns what followed the mark.
std::string CutFrom(std::string_view& text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == text.npos) return {};
  std::string tail(text.substr(at + 1));
  text = text.substr(0, at);
  return tail;
}

bool ReadAuthority(std::string_view authority, Url& url) {
  const std::size_t colon = authority.rfind(':');
  // A colon inside closing brackets belongs to an IPv6 address: "[::1]" has no port, while
  // "[::1]:8080" has port 8080.
  if (colon != authority.npos && !authority.ends_with(']')) {
    const std::string_view port = authority.substr(colon + 1);
    url.port = IsMadeOf(port, "") ? strings::TryParseInt(port) : std::nullopt;
    if (!url.port || *url.port > 0xFFFF) return false;
    authority = authority.substr(0, colon);
  }
  url.host = strings::ToLower(authority);
  if (authority.starts_with('[') && authority.ends_with(']')) {
    return IsMadeOf(authority.substr(1, authority.size() - 2), ":.");
  }
  return IsMadeOf(authority, "-._");
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  if (std::ranges::any_of(text, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; })) {
    return std::nullopt;
  }
  Url url;
  // The fragment goes first, since a "?" behind the "#" is part of it. With both gone, a "://"
  // within a query cannot pass for the scheme's end.
  url.fragment = CutFrom(text, '#');
  url.query = CutFrom(text, '?');

  constexpr std::string_view kSchemeEnd = "://";
  const std::size_t schemeLength = text.find(kSchemeEnd);
  if (schemeLength == text.npos) return std::nullopt;
  url.scheme = strings::ToLower(text.substr(0, schemeLength));
  text.remove_prefix(schemeLength + kSchemeEnd.size());
  // This leaves just the authority in `text`. The path already holds its leading "/", so
  // "host/a/b" gives "/a/b".
  url.path += CutFrom(text, '/');
  if (!IsMadeOf(url.scheme, "+-.") || !ReadAuthority(text, url)) return std::nullopt;
  return url;
}

std::string Url::Escape(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    if (IsMadeOf({&byte, 1}, "-._~")) {
      escaped += byte;
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

std::string Url::Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A "%" without two characters after it is kept as it stands, so "50%" comes back unchanged.
    const bool isEscape = text[at] == '%' && at + 2 < text.size();
    if (const auto byte = isEscape ? FromHex(text.substr(at + 1, 2)) : std::nullopt) {
      plain += *byte;
      at += 2;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

std::string Url::EncodeFields(const Fields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(Escape(name) + "=" + Escape(value));
  return strings::Join(pairs, "&");
}

Url::Fields Url::DecodeFields(std::string_view text) {
  Fields fields;
  // Plus signs become spaces before the unescaping, so that an escaped "%2B" still comes out as
  // "+".
  const std::string spaced = strings::Replace(text, "+", " ");
  for (std::string_view pair : strings::Split(spaced, '&', strings::EmptyParts::Remove)) {
    // A pair without "=" gets an empty value, and a repeated name keeps its last value.
    const std::string value = CutFrom(pair, '=');
    fields[Unescape(pair)] = Unescape(value);
  }
  return fields;
}

std::string Url::ToString() const {
  return fmt::format("{}://{}{}{}{}", scheme, host, port ? fmt::format(":{}", *port) : "",
                     PathAndQuery(), fragment.empty() ? "" : "#" + fragment);
}

std::string Url::PathAndQuery() const { return query.empty() ? path : path + "?" + query; }

bool Url::IsLoopback() const {
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  // The prefix alone would also let in a name such as "127.example.com"; it must be a full IPv4
  // address too.
  return host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &address) == 1;
}

bool Url::IsTestDomain() const {
  constexpr std::array kReserved = {".test",        ".example",     ".invalid",
                                    ".example.com", ".example.net", ".example.org"};
  // The added dot lets "example.com" itself match ".example.com", while "myexample.com" does not.
  const std::string dotted = "." + host;
  return std::ranges::any_of(kReserved, [&](const char* end) { return dotted.ends_with(end); });
}

}  // namespace platform
