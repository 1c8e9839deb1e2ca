#pragma once

#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

struct RateMeServiceSaveData;

/// How the prompt that asks for a rating behaves.
class RateMeServiceConfig : public Asset {
  ENGINE_TYPE(RateMeServiceConfig, Asset)

 public:
  bool state = false;  ///< The feature's switch.
};

/// Asks a player who enjoys the game, now and then, to rate it or to answer a short survey.
class RateMeService : public Object, public IPopupProvider {
 public:
  /// The save area may be none.
  RateMeService(Shared<RateMeServiceConfig> config, Shared<RateMeServiceSaveData> saveData);

  bool HasValidSaveData() const { return _saveData != nullptr; }
  bool UserWasRatedOrSurvey() const;

  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  const Shared<RateMeServiceConfig> serviceConfig;

 private:
  Shared<RateMeServiceSaveData> _saveData;
};

}  // namespace quillmoor
