#pragma once

#include "game/ui/windows/tophud/TopHudInventoryButton.h"

namespace quillmoor {

/// The coins of the top HUD.
class GemsUIController : public TopHudInventoryButton {
  ENGINE_TYPE(GemsUIController, TopHudInventoryButton)

 public:
  void InitUi() override;
  void RefreshUi() override;
  void EnableUpdate() override;
  void DisableUpdate() override;
  /// Counts on by that many from what it shows.
  void RefreshUiWithCustomCoinValue(int customCoinValue) {
    AnimateCounterValue(CounterValue() + customCoinValue);
  }
};

/// The stars of the top HUD.
class StarsUIController : public TopHudInventoryButton {
  ENGINE_TYPE(StarsUIController, TopHudInventoryButton)

 public:
  void InitUi() override;
  void RefreshUi() override;
  void EnableUpdate() override;
  void DisableUpdate() override;
};

}  // namespace quillmoor
