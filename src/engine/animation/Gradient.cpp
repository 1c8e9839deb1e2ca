/*
 * Looks up blended colours and converts gradients from and to JSON. Evaluate searches by time and
 * so needs sorted keys, which ReadFrom ensures by sorting at the end.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

#include "engine/reflect/Codec.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  const auto previous = next - 1;
  return Lerp(previous->color, next->color, InverseLerp(previous->time, next->time, time));
}

void Gradient::ReadFrom(const Json& json, ReadContext& context) {
  keys.clear();
  const Json list = json.IsString() ? Json::Array({json}) : json;
  for (const Json& item : list.Items()) {
    const bool timed = item.Size() == 2;
    // Taken before the new key is added, so the size is this item's index: three colours get 0,
    // 0.5 and 1.
    const float evenly = static_cast<float>(keys.size()) / std::max<size_t>(list.Size() - 1, 1);
    GradientKey& key = keys.emplace_back();
    key.time = timed ? item.At(0).AsFloat() : evenly;
    context.Read(timed ? item.At(1) : item, key.color);
  }
  // Being stable, the sort keeps keys of equal time in content order, which allows a sharp change
  // of colour.
  std::ranges::stable_sort(keys, {}, &GradientKey::time);
}

Json Gradient::WriteJson() const {
  Json list = Json::Array();
  for (const GradientKey& key : keys) list.Push(Json::Array({key.time, "#" + key.color.ToHex()}));
  return list;
}

}  // namespace engine
