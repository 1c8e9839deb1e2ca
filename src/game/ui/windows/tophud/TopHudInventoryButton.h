#pragma once

#include "game/ui/windows/tophud/TopHudButton.h"

namespace quillmoor {

class Counter;

/// A button of the top HUD that counts something of the inventory.
class TopHudInventoryButton : public TopHudButton {
  ENGINE_TYPE(TopHudInventoryButton, TopHudButton)

 public:
  void Init(float animationTime) { _animationTime = animationTime; }
  void SetCounterValue(int newValue);
  void AnimateCounterValue(int newValue);
  /// The number that it shows now.
  int CounterValue() const;
  /// Where rewards fly to.
  Ref<Transform> hudAnimationTarget() const { return _hudAnimationTarget; }

  /// Shows the balance at once, or counts to it.
  virtual void InitUi() = 0;
  virtual void RefreshUi() = 0;
  /// Starts and stops following the inventory's changes.
  virtual void EnableUpdate() = 0;
  virtual void DisableUpdate() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Counter> _counter;
  Ref<Transform> _hudAnimationTarget;
  Shared<InventoryService> _inventoryService;
  float _animationTime = 0;

 private:
  Routine FollowInventory();
};

}  // namespace quillmoor
