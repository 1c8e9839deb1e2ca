#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Switches one setting, and shows its state as a picture.
class InGameSettingsButton : public Component {
  ENGINE_TYPE(InGameSettingsButton, Component)

 public:
  enum class InGameSettingsButtonType {
    Debug_Match3CharactersToggle = -4,
    Debug_MetaCharactersToggle,
    Cheat,
    Debug,
    Music,
    Sound,
    Voice,
    Subtitles,
    Quit,
    Notifications
  };
  enum class InGameSettingsButtonState { On, Off };

  InGameSettingsButtonState buttonState = InGameSettingsButtonState::On;

  InGameSettingsButtonType buttonType() const { return _buttonType; }
  /// What the setting is now; on for a button that has none.
  InGameSettingsButtonState ReadSetting() const;
  void OnButtonClicked();
  /// Has the pop-out around it say what the click did.
  void ShowCaption();

 protected:
  void Start() override { Show(ReadSetting()); }
  void OnApplicationPause(bool paused) override;

 private:
  void Show(InGameSettingsButtonState state);
  void FlipSetting() const;

  Ref<Image> _buttonIconImage;
  InGameSettingsButtonType _buttonType = InGameSettingsButtonType::Music;
  Shared<Sprite> _buttonOnSprite, _buttonOffSprite;
};

/// The words under such a button.
class SettingsButton : public Component {
  ENGINE_TYPE(SettingsButton, Component)

 public:
  void OnSettingsButtonClicked() { Show(_inGameSettingsButton->buttonState); }

 protected:
  void Start() override { Show(_inGameSettingsButton->ReadSetting()); }

 private:
  void Show(InGameSettingsButton::InGameSettingsButtonState state);

  Ref<InGameSettingsButton> _inGameSettingsButton;
  Ref<Text> _buttonText;
};

}  // namespace quillmoor
