#pragma once

#include "engine/math/Math.h"

namespace engine {

class Json;
class ReadContext;

/// Distances inwards from the four sides. In content: one number, [x, y],
/// [left, bottom, right, top], or an object with some of those names.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
  Rect Shrink(const Rect& rect) const {
    return Rect::FromMinMax(rect.Min() + Low(), rect.Max() - High());
  }
  bool operator==(const Insets&) const = default;

  void ReadFrom(const Json& json, ReadContext& context);
};

}  // namespace engine
