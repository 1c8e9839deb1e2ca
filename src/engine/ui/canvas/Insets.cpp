/*
 * Reads insets from any of their content forms; the order of the table of sides is also the order
 * of the numbers in an array.
 */
#include "engine/ui/canvas/Insets.h"

#include "engine/reflect/Codec.h"

namespace engine {

void Insets::ReadFrom(const Json& json, ReadContext& context) {
  const std::pair<std::string_view, float*> sides[] = {
      {"left", &left}, {"bottom", &bottom}, {"right", &right}, {"top", &top}};
  if (json.IsObject()) {
    for (const auto& [name, value] : json.Members()) {
      const auto side = std::ranges::find(sides, name, [](const auto& s) { return s.first; });
      if (side == std::end(sides)) return context.Report("unknown side \"" + name + "\"");
      context.Read(value, *side->second);
    }
    return;
  }
  // This also turns away an empty array, which would make the modulo below divide by zero.
  if (json.IsArray() && json.Size() != 2 && json.Size() != 4) {
    return context.Report("insets are one, two or four numbers");
  }
  for (size_t i = 0; i < std::size(sides); ++i) {
    // Two numbers repeat: [10, 20] gives left and right 10, bottom and top 20.
    context.Read(json.IsArray() ? json[i % json.Size()] : json, *sides[i].second);
  }
}

}  // namespace engine
