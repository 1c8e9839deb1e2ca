#pragma once

#include "engine/math/Math.h"

namespace engine {

class Json;
class ReadContext;

/// A point of a box, from (0, 0) at its bottom left to (1, 1). In content: "center", "left",
/// "top-right" and so on, or [x, y].
struct Alignment {
  Vec2 point{0.5f};

  static std::optional<Alignment> Parse(std::string_view name);
  void ReadFrom(const Json& json, ReadContext& context);
};

}  // namespace engine
