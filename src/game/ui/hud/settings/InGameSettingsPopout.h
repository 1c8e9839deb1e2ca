#pragma once

#include "game/Game.h"

namespace quillmoor {

class InGameSettingsButton;
class InGameSettingsSliderController;

/// The panel behind the level's gear. The level is paused while it is open.
class InGameSettingsPopout : public Component {
  ENGINE_TYPE(InGameSettingsPopout, Component)

 public:
  enum class InGameSettingsState { Closed, Opening, Open, Closing };

  /// Only when the panel did pause, or resume, the level.
  static inline Event<> OnInGameSettingsPopoutOpen, OnInGameSettingsPopoutClose;

  /// Opens or closes the panel; the dimmed area behind it only closes it.
  void OnSettingsButtonClicked(bool cameFromScrim);
  /// Shows the caption of a setting that was just switched.
  void OnSettingsButtonClicked(Ref<InGameSettingsButton> clickedButton);
  void OnSettingsPopoutAnimationComplete();
  bool IsPopoutOpen() const { return _settingsState == InGameSettingsState::Open; }

 protected:
  void OnDestroy() override;

 private:
  void Open();
  void Close();

  Ref<Animator> _settingsAnimator;
  Ref<InGameSettingsSliderController> _inGameSettingsSliderController;
  InGameSettingsState _settingsState = InGameSettingsState::Closed;
};

}  // namespace quillmoor
