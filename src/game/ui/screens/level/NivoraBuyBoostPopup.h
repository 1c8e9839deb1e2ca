#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// Sells a few of one boost. Its parameters are the `BoostConfig` and the `InGameBoostConfig`.
class NivoraBuyBoostPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraBuyBoostPopup, NivoraWindowLogic)

 public:
  static constexpr char HOW_USER_PURCHASED_BOOST[] = "standard_purchase";

  void OnBuyClicked();
  void WindowPreShow(Ref<Window> window, bool forward) override;
  HudElement GetHudElementsForWindow() override { return HudElement::Coins; }

 protected:
  Value ParameterAt(int index) const;

  Ref<Text> _headerText, _buttonText;

 private:
  Ref<Transform> _boostObjectParent;
  Ref<Text> _quantityText, _descriptionText;
  Shared<BoostConfig> _boostConfig;  ///< Empty once bought.
  Ref<SceneObject> _boostObject;
};

/// Presents the boost that a win has unlocked. A third parameter is run once it has closed.
class NivoraBoostUnlockedPopup : public NivoraBuyBoostPopup {
  ENGINE_TYPE(NivoraBoostUnlockedPopup, NivoraBuyBoostPopup)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;

 private:
  Action<> _onWindowClosedAction;
};

}  // namespace quillmoor
