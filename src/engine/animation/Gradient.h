#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Json;
class ReadContext;

struct GradientKey {
  float time = 0.f;
  Color color;
};

/// Colours blended from 0 to 1. In content: a colour, evenly spread colours
/// (`["#fff", "#f80", "#f000"]`), or keys (`[[0, "#fff"], [0.2, "#f80"]]`).
struct Gradient {
  static Gradient Between(Color from, Color to) { return {{{0.f, from}, {1.f, to}}}; }

  /// White when there are no keys.
  Color Evaluate(float time) const;

  void ReadFrom(const Json& json, ReadContext& context);
  Json WriteJson() const;

  std::vector<GradientKey> keys;  ///< In order of time.
};

}  // namespace engine
