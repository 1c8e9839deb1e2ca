#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/animation/Ease.h"

namespace engine {

class Json;
class ReadContext;

/// A value at a time, and how the curve arrives there from the key before.
struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  Ease ease = Ease::Linear;
  /// Slopes. A stretch between keys is a cubic, not an ease, when either of its ends has one.
  std::optional<float> inTangent = std::nullopt;
  std::optional<float> outTangent = std::nullopt;
};

/// A function of time through keys, level before the first and after the last. In content:
/// `[[0, 0], [0.3, 1.2, "OutQuad"], [1, 1]]`, values spread evenly from 0 to 1 (`[0, 1, 0]`),
/// an ease's name, or a number.
struct Curve {
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys);

  static Curve Constant(float value);
  static Curve Linear(float startTime = 0.f, float startValue = 0.f, float endTime = 1.f,
                      float endValue = 1.f);
  /// Starts and ends level.
  static Curve EaseInOut(float startTime = 0.f, float startValue = 0.f, float endTime = 1.f,
                         float endValue = 1.f);
  /// From (0, 0) to (1, 1).
  static Curve Eased(Ease ease);

  /// 0 when there are no keys.
  float Evaluate(float time) const;
  void AddKey(const Keyframe& key);

  bool IsEmpty() const { return keys.empty(); }
  /// The time of the last key.
  float GetDuration() const { return keys.empty() ? 0.f : keys.back().time; }

  void ReadFrom(const Json& json, ReadContext& context);
  Json WriteJson() const;

  std::vector<Keyframe> keys;  ///< In order of time.
};

}  // namespace engine
