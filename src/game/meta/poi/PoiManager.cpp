/*
 * Looks up triggers by event id, switches the cancel button and settles competing requests for
 * side padding. Each padding call makes a short-lived PaddingSide over that side's counts, which
 * writes the outcome through PoiBuilder. A request lasts until it is removed with an amount that
 * rounds up to the same pixel.
 */
#include "game/meta/poi/PoiManager.h"

#include <cmath>

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiTrigger.h"

namespace quillmoor {

ENGINE_DESCRIBE(PoiManager) {
  ENGINE_FIELDS(_cancelTriggerButton, _poiBuilder);
  ENGINE_METHODS(ExecutePoiCancelButton, ActivatePoiCancelButton, AddLeftPaddingInPixels,
                 AddRightPaddingInPixels, RemoveLeftPaddingInPixels, RemoveRightPaddingInPixels);
}

namespace {

/// The requests for one side's padding: the largest amount still asked for is in force.
struct PaddingSide {
  OrderedMap<int, int>& counts;
  Ref<PoiBuilder> builder;
  bool left = true;

  // Rounding up gives whole-pixel keys: 12.2 and 12.9 both count under 13.
  static int Pixels(float amount) { return int(std::ceil(amount)); }

  float current() const {
    return left ? builder->GetLeftPaddingInPixels() : builder->GetRightPaddingInPixels();
  }
  void set(float width) const {
    if (left) {
      builder->SetLeftPaddingInPixelsToWidth(width);
    } else {
      builder->SetRightPaddingInPixelsToWidth(width);
    }
  }

  // With 20 in force, adding 30 widens the padding at once, while adding 10 is only counted and
  // may matter later.
  void Add(float amount) {
    const int k = Pixels(amount);
    ++counts[k];
    if (Pixels(current()) < k) set(float(k));
  }

  // An amount that was never added is ignored, and one added twice must be removed twice. With 20
  // and 30 each asked for once, removing 30 falls back to 20.
  void Remove(float amount) {
    const int k = Pixels(amount);
    const auto found = counts.find(k);
    if (found == counts.end()) return;
    if (--found->second > 0) return;
    counts.erase(k);
    // A smaller request than the one in force can go without changing the padding.
    if (k != Pixels(current())) return;
    // Stays 0 when no request is left.
    int largest = 0;
    for (const auto& [each, count] : counts) largest = std::max(largest, each);
    set(float(largest));
  }
};

}  // namespace

void PoiManager::Awake() {
  // Drops earlier registrations, so triggers must register after this.
  _triggers.clear();
  ActivatePoiCancelButton(false);
  if (!_poiBuilder) return;
  // Counts the scene's own padding as a request, so it acts as a floor: from 15, adding and then
  // removing 40 returns to 15, not 0.
  AddLeftPaddingInPixels(_poiBuilder->GetLeftPaddingInPixels());
  AddRightPaddingInPixels(_poiBuilder->GetRightPaddingInPixels());
}

void PoiManager::RegisterTrigger(std::string eventId, Ref<PoiTrigger> trigger) {
  if (eventId.empty() || _triggers.contains(eventId)) return;
  _triggers.emplace(std::move(eventId), trigger);
}

void PoiManager::RemoveTrigger(std::string_view eventId) { _triggers.erase(std::string(eventId)); }

Ref<PoiTrigger> PoiManager::GetTrigger(std::string_view id) const {
  const auto found = _triggers.find(std::string(id));
  return found == _triggers.end() ? nullptr : found->second;
}

// Forgets the triggers only; padding requests stay counted.
void PoiManager::Reset() { _triggers.clear(); }

void PoiManager::ActivatePoiCancelButton(bool isActive) {
  if (_cancelTriggerButton) _cancelTriggerButton->SetActive(isActive);
}

void PoiManager::ExecutePoiCancelButton() { OnPoiCancelButtonPress(); }

float PoiManager::GetPoiCanvasScaleFactor() const {
  return _poiBuilder ? _poiBuilder->GetPoiCanvasScaleFactor() : 1;
}

void PoiManager::AddLeftPaddingInPixels(float amount) {
  // Without a builder the request is neither applied nor counted.
  if (_poiBuilder)
    PaddingSide{_leftPaddingAmountToNumberOfTimesAdded, _poiBuilder, true}.Add(amount);
}

void PoiManager::AddRightPaddingInPixels(float amount) {
  if (_poiBuilder)
    PaddingSide{_rightPaddingAmountToNumberOfTimesAdded, _poiBuilder, false}.Add(amount);
}

void PoiManager::RemoveLeftPaddingInPixels(float amount) {
  if (_poiBuilder)
    PaddingSide{_leftPaddingAmountToNumberOfTimesAdded, _poiBuilder, true}.Remove(amount);
}

void PoiManager::RemoveRightPaddingInPixels(float amount) {
  if (_poiBuilder)
    PaddingSide{_rightPaddingAmountToNumberOfTimesAdded, _poiBuilder, false}.Remove(amount);
}

}  // namespace quillmoor
