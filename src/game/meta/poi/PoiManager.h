#pragma once

#include "engine/containers/OrderedMap.h"
#include "game/Game.h"

namespace quillmoor {

class PoiBuilder;
class PoiTrigger;

/// The triggers of the loaded location, the cancel button of a purchase and the side paddings of
/// the bubbles' area.
class PoiManager : public Component {
  ENGINE_TYPE(PoiManager, Component)

 public:
  Event<> OnPoiCancelButtonPress;

  /// The first trigger under an id stays; an empty id is ignored.
  void RegisterTrigger(std::string eventId, Ref<PoiTrigger> trigger);
  void RemoveTrigger(std::string_view eventId);
  Ref<PoiTrigger> GetTrigger(std::string_view id) const;
  void Reset();

  void ActivatePoiCancelButton(bool isActive);
  void ExecutePoiCancelButton();
  float GetPoiCanvasScaleFactor() const;

  /// The padding in force is the largest amount still asked for.
  void AddLeftPaddingInPixels(float amount);
  void AddRightPaddingInPixels(float amount);
  void RemoveLeftPaddingInPixels(float amount);
  void RemoveRightPaddingInPixels(float amount);

  Ref<PoiBuilder> poiBuilder() const { return _poiBuilder; }

 protected:
  void Awake() override;

 private:
  Ref<SceneObject> _cancelTriggerButton;
  Ref<PoiBuilder> _poiBuilder;
  OrderedMap<std::string, Ref<PoiTrigger>> _triggers;
  OrderedMap<int, int> _leftPaddingAmountToNumberOfTimesAdded;
  OrderedMap<int, int> _rightPaddingAmountToNumberOfTimesAdded;
};

}  // namespace quillmoor
