#pragma once

#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

class MainMenuSaveYourProgressButton;

/// The title screen, whose play button leads to the village.
class HomeMainWindow : public WindowLogic {
  ENGINE_TYPE(HomeMainWindow, WindowLogic)

 public:
  Event<> OnPlayTitleMusic, OnPlayTitleToMetaMusic;

  void WindowPreShow(Ref<Window> window, bool forward) override;

  /// The play button. Only its first press counts.
  void MetaButton();
  void OptionsButton();
  void BackButton();
  void OnPrivoButtonPressed();
  void EnablePlayButton(bool enable) { playButton->SetActive(enable); }
  /// Whether play and the settings can be pressed; not while a sign-in runs.
  void SetCanPressMainMenuButtons(bool canPress) { _canPressPlayButton = canPress; }
  /// A popup over the screen has closed: its buttons work again.
  void OnHomeMainSettingsClosed();

 protected:
  void Start() override { OnPlayTitleMusic(); }
  void OnDestroy() override { StopFollowingLogins(); }

 private:
  void StopFollowingLogins();
  void OnLogInComplete();

  Ref<SceneObject> playButton;
  Ref<MainMenuSaveYourProgressButton> _saveProgressButton;

  bool _hasThePlayButtonBeenPressed = false;
  bool _canPressPlayButton = true;
};

}  // namespace quillmoor
