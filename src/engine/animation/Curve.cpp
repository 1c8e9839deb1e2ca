/*
 * Evaluates keyed curves and converts them from and to JSON. A lookup finds the keys on either
 * side of a time by binary search, and Between blends them by an ease or a cubic. The search
 * relies on `keys` being in order of time, which AddKey keeps; code that edits the list directly
 * must do the same.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Codec.h"

namespace engine {
namespace {

// The search in Curve::Evaluate picks `to` strictly later than `time` and `from` no later, so the
// span is never zero, even among keys that share a time.
float Between(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (!from.outTangent && !to.inTangent) {
    return std::lerp(from.value, to.value, Evaluate(to.ease, t));
  }
  const float rest = 1.f - t;
  // Slopes are per unit of time while `t` runs from 0 to 1, hence the scaling: a slope of 2 over a
  // span of 0.5 counts as 1. A missing slope is level.
  const float leave = from.outTangent.value_or(0.f) * span;
  const float arrive = to.inTangent.value_or(0.f) * span;
  return std::lerp(from.value, to.value, t * t * (3.f - 2.f * t)) +
         t * rest * (leave * rest - arrive * t);
}

Ease ReadEase(const Json& json, ReadContext& context) {
  Ease ease = Ease::Linear;
  context.Read(json, ease);
  return ease;
}

/// `[time, value]`, `[time, value, ease]` or `[time, value, inTangent, outTangent]`.
Keyframe ReadKey(const Json& json, ReadContext& context) {
  Keyframe key{json.At(0).AsFloat(), json.At(1).AsFloat()};
  if (json.Size() == 3) key.ease = ReadEase(json.At(2), context);
  if (json.Size() == 4) {
    key.inTangent = json.At(2).AsFloat();
    key.outTangent = json.At(3).AsFloat();
  }
  return key;
}

Json WriteKey(const Keyframe& key) {
  if (!key.inTangent && !key.outTangent) {
    return Json::Array({key.time, key.value, EnumName(key.ease)});
  }
  return Json::Array({key.time, key.value, key.inTangent.value_or(0), key.outTangent.value_or(0)});
}

}  // namespace

Curve::Curve(std::initializer_list<Keyframe> initialKeys) {
  for (const Keyframe& key : initialKeys) AddKey(key);
}

Curve Curve::Constant(float value) { return {Keyframe{0.f, value}, Keyframe{1.f, value}}; }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return {Keyframe{startTime, startValue}, Keyframe{endTime, endValue}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {Keyframe{startTime, startValue, Ease::Linear, 0.f, 0.f},
          Keyframe{endTime, endValue, Ease::Linear, 0.f, 0.f}};
}

// The ease sits on the second key because a key describes the way to it.
Curve Curve::Eased(Ease ease) { return {Keyframe{0.f, 0.f}, Keyframe{1.f, 1.f, ease}}; }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0.f;
  // A key at exactly `time` counts as passed. With keys (0, 0), (1, 0) and (1, 5) the curve jumps,
  // giving 5 at time 1.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return Between(*(next - 1), *next, time);
}

void Curve::AddKey(const Keyframe& key) {
  keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Keyframe::time), key);
}

void Curve::ReadFrom(const Json& json, ReadContext& context) {
  if (json.IsNumber()) {
    *this = Constant(json.AsFloat());
  } else if (json.IsString()) {
    *this = Eased(ReadEase(json, context));
  } else {
    keys.clear();
    for (size_t i = 0; i < json.Items().size(); ++i) {
      // `[0, 1, 0]` gets the times 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for
      // a single entry.
      const float evenly = static_cast<float>(i) / std::max<size_t>(json.Size() - 1, 1);
      const Json& key = json.At(i);
      AddKey(key.IsNumber() ? Keyframe{evenly, key.AsFloat()} : ReadKey(key, context));
    }
  }
}

Json Curve::WriteJson() const {
  Json list = Json::Array();
  for (const Keyframe& key : keys) list.Push(WriteKey(key));
  return list;
}

}  // namespace engine
