/*
 * Converts times, durations, addresses and enumerations for table members that ask for a special
 * JSON form. The time and duration readers insist on an integer token, so a quoted number that the
 * plain codecs would take is refused here. Readers assign their target after the checks have
 * passed, so a rejected value leaves the old one in place.
 */
#include "sdk/common/json/JsonConverters.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

namespace {

int64_t IntegerToken(const Json& json) {
  if (!json.IsInt()) throw engine::JsonError("Expected an integer but found " + json.Dump());
  return json.AsInt64();
}

std::string_view TokenName(const Json& json) {
  // Indexed by the numeric value of the kind, so the order has to follow the engine's own
  // enumeration of kinds.
  constexpr std::string_view names[] = {"Null",   "Boolean",    "Integer",    "Float",
                                        "String", "StartArray", "StartObject"};
  return names[static_cast<int>(json.GetKind())];
}

}  // namespace

Json DateTimeConverter::WriteJson(engine::DateTime time) const { return EpochMillis(time); }

void DateTimeConverter::ReadJson(const Json& json, engine::DateTime& time) const {
  time = engine::DateTime::FromUnixMilliseconds(IntegerToken(json));
}

Json DateTime32Converter::WriteJson(engine::DateTime time) const {
  return EpochMillis(time) / 1000;
}

void DateTime32Converter::ReadJson(const Json& json, engine::DateTime& time) const {
  time = engine::DateTime::FromUnixSeconds(IntegerToken(json));
}

Json TimeSpanConverter::WriteJson(engine::TimeSpan span) const { return WholeMillis(span); }

void TimeSpanConverter::ReadJson(const Json& json, engine::TimeSpan& span) const {
  span = engine::TimeSpan::FromMilliseconds(static_cast<double>(IntegerToken(json)));
}

void IpAddressConverter::ReadJson(const Json& json, std::string& address) const {
  for (const int family : {AF_INET, AF_INET6}) {
    // Sixteen bytes hold either family; an IPv4 address fills the first four.
    in6_addr bytes{};
    char text[INET6_ADDRSTRLEN];
    if (inet_pton(family, json.AsString().c_str(), &bytes) != 1) continue;
    // Printing the parsed bytes normalises the spelling: "2001:DB8:0:0:0:0:0:1" is stored as
    // "2001:db8::1".
    address = inet_ntop(family, &bytes, text, sizeof text);
    return;
  }
  throw engine::JsonError(json.Dump() + " is not a network address");
}

int StringCaseEnumConverter::ReadIndex(const Json& json, const engine::EnumInfo& names) const {
  if (!json.IsString()) {
    throw engine::JsonError(fmt::format("Unexpected token {} when parsing enum.", TokenName(json)));
  }
  const std::string& text = json.AsString();
  if (strict && StringCaseOf(text) != sc) {
    throw engine::JsonError(fmt::format("{} is not {} format", text, engine::EnumName(sc)));
  }
  // The lookup is made in UpperCamelCase, whatever style was read, so "in_progress" is sought as
  // "InProgress".
  const auto found = names.ValueOf(ToCase(text, StringCase::UpperCamelCase));
  if (!found) {
    throw engine::JsonError("Requested value " + json.Dump() + " was not found");
  }
  return static_cast<int>(*found);
}

}  // namespace sdk
