#include "engine/reflect/Enum.h"

#include <algorithm>
#include <cctype>

namespace engine {

// The signature reads "... [Values = <(ns::E)-1, ns::E::First, (ns::E)1, ...>]": a value without a
// name is written as a cast or as a bare number.
EnumInfo::EnumInfo(std::string_view signature) {
  std::string_view rest = signature.substr(signature.find("= <") + 3);
  rest.remove_suffix(2);
  for (int index = 0; index < kProbes; ++index) {
    const std::string_view item = rest.substr(0, rest.find(", "));
    rest.remove_prefix(std::min(rest.size(), item.size() + 2));
    const std::string_view name = item.substr(item.find_last_of(":)") + 1);
    if (name.empty() || name[0] == '-' || std::isdigit(name[0])) continue;

    // In a narrow enumeration a large probe wraps round to a value that has a probe of its own.
    const auto known = std::ranges::find(_members, name, &Member::name);
    if (known == _members.end()) _members.push_back({std::string(name), Probe(index)});
  }
  std::ranges::sort(_members, {}, &Member::value);
}

std::string EnumInfo::NameOf(long long value) const {
  const auto member = std::ranges::find(_members, value, &Member::value);
  return member == _members.end() ? std::to_string(value) : member->name;
}

std::optional<long long> EnumInfo::ValueOf(std::string_view name, bool ignoreCase) const {
  const auto same = [ignoreCase](unsigned char a, unsigned char b) {
    return ignoreCase ? std::tolower(a) == std::tolower(b) : a == b;
  };
  for (const Member& member : _members) {
    if (std::ranges::equal(member.name, name, same)) return member.value;
  }
  return std::nullopt;
}

}  // namespace engine
