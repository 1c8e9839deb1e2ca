#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The names of an `enum class`. Nothing needs declaring: the compiler is asked for the names of
/// the values -1 to 254, the higher powers of two, and the multiples of 100 up to 1000.
class EnumInfo {
 public:
  struct Member {
    std::string name;
    long long value;
  };

  explicit EnumInfo(std::string_view signature);

  const std::vector<Member>& Members() const { return _members; }
  /// The number as text when the value has no name.
  std::string NameOf(long long value) const;
  std::optional<long long> ValueOf(std::string_view name, bool ignoreCase = false) const;

  static constexpr int kProbes = 256 + 23 + 8;
  static constexpr long long Probe(int index) {
    return index < 256 ? index - 1 : index < 279 ? 1LL << (index - 248) : (index - 276) * 100;
  }

 private:
  std::vector<Member> _members;
};

namespace detail {
template <auto... Values>
const char* ListValues() {
  return __PRETTY_FUNCTION__;
}
template <class Enum, int... Index>
const char* ProbeEnum(std::integer_sequence<int, Index...>) {
  return ListValues<static_cast<Enum>(EnumInfo::Probe(Index))...>();
}
}  // namespace detail

template <class Enum>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo info(
      detail::ProbeEnum<Enum>(std::make_integer_sequence<int, EnumInfo::kProbes>()));
  return info;
}

template <class Enum>
std::string EnumName(Enum value) {
  return EnumInfoOf<Enum>().NameOf(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name, bool ignoreCase = false) {
  const auto value = EnumInfoOf<Enum>().ValueOf(name, ignoreCase);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// The value of `To` named as `value` is, for two enumerations that name the same things but may
/// number them apart; none where `To` has no such name.
template <class To, class From>
std::optional<To> EnumByName(From value) {
  return ParseEnum<To>(EnumName(value));
}

/// The named values, ascending.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const auto& member : EnumInfoOf<Enum>().Members()) values.push_back(Enum(member.value));
  return values;
}

}  // namespace engine
