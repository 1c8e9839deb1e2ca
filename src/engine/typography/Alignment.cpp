/*
 * Turns alignment names or coordinates from JSON into a point of a box.
 */
#include "engine/typography/Alignment.h"

#include "engine/reflect/Codec.h"

namespace engine {

// Matches whole names exactly, case included. The y axis points up, so "top" is (0.5, 1).
std::optional<Alignment> Alignment::Parse(std::string_view name) {
  static constexpr std::pair<std::string_view, Vec2> kNames[] = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
  for (const auto& [known, point] : kNames) {
    if (known == name) return Alignment{point};
  }
  return std::nullopt;
}

void Alignment::ReadFrom(const Json& json, ReadContext& context) {
  // Anything but a string is read as the point itself. An unknown name is reported and leaves the
  // present value as it was.
  if (!json.IsString()) return context.Read(json, point);
  const auto parsed = Parse(json.AsString());
  if (!parsed) return context.Report("unknown alignment \"" + json.AsString() + "\"");
  *this = *parsed;
}

}  // namespace engine
