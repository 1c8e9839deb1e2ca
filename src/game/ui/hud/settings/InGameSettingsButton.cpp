/*
 * Reads and switches one setting, chosen by the button's type, and shows the outcome as a picture
 * and a label. The audio manager and the notifications service hold the settings; buttonState
 * holds what the button last settled on. SettingsButton and the caption both take buttonState
 * after a click, so their handlers have to run after OnButtonClicked.
 */
#include "game/ui/hud/settings/InGameSettingsButton.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/services/notifications/PushNotificationsService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/ui/hud/settings/InGameSettingsPopout.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

using Setting = InGameSettingsButton::InGameSettingsButtonType;
using SettingState = InGameSettingsButton::InGameSettingsButtonState;

bool IsOn(Setting setting) {
  const Ref<AudioManager> audio = AudioManager::Instance();
  switch (setting) {
    case Setting::Music:
      // Without an audio manager the three audio settings read as on.
      return !audio || audio->isMusicEnabled();
    case Setting::Sound:
      return !audio || audio->isSFXEnabled();
    case Setting::Voice:
      return !audio || audio->isVOEnabled();
    case Setting::Notifications:
      return GameManager::Instance()->pushNotificationsService->notificationsEnabled();
    default:
      return true;
  }
}

/// The start of the label's key; empty for a button without a label.
std::string LabelKeyOf(Setting setting) {
  switch (setting) {
    case Setting::Music:
      return "settings_music";
    case Setting::Sound:
    case Setting::Voice:
      // Sound and voice share one label key.
      return "settings_sound";
    case Setting::Subtitles:
      return "settings_subtitles";
    case Setting::Notifications:
      return "settings_notifications";
    default:
      return {};
  }
}

}  // namespace

ENGINE_DESCRIBE(InGameSettingsButton) {
  ENGINE_FIELDS(_buttonIconImage, _buttonType, _buttonOnSprite, _buttonOffSprite);
  ENGINE_METHODS(OnButtonClicked, ShowCaption);
}

SettingState InGameSettingsButton::ReadSetting() const {
  return IsOn(_buttonType) ? SettingState::On : SettingState::Off;
}

void InGameSettingsButton::OnButtonClicked() {
  if (_buttonType == Setting::Quit) {
    WindowManager::Instance()->NavigateTo("NivoraMatch3QuitPopup");
  } else if (_buttonType == Setting::Notifications) {
    FlipSetting();
    // Only the state is read again here. The switch may be made in the device's settings, so the
    // picture waits until OnApplicationPause reports the return.
    buttonState = ReadSetting();
  } else {
    FlipSetting();
    // Turns the shown state over instead of reading it again. IsOn gives true for types such as
    // Subtitles whatever happens, so a second reading could not show them as off.
    Show(buttonState == SettingState::On ? SettingState::Off : SettingState::On);
  }
}

void InGameSettingsButton::FlipSetting() const {
  // Read before the switch, since each setter is given the opposite of the present value.
  const bool wasOn = IsOn(_buttonType);
  const Ref<AudioManager> audio = AudioManager::Instance();
  switch (_buttonType) {
    case Setting::Music:
      return audio->SetIsMusicEnabled(!wasOn);
    case Setting::Sound:
      return audio->SetIsSFXEnabled(!wasOn);
    case Setting::Voice:
      return audio->SetIsVOEnabled(!wasOn);
    case Setting::Notifications:
      // Only the device can switch them off.
      if (wasOn) return Service::Get<EnvironmentManager>()->OpenSettings();
      return GameManager::Instance()->pushNotificationsService->AcceptPushNotifications();
    default:
      return;
  }
}

void InGameSettingsButton::ShowCaption() {
  // The Ref matters: a bare pointer would convert to bool and pick the overload that opens or
  // closes the panel.
  if (const auto popout = GetComponentInParent<InGameSettingsPopout>())
    popout->OnSettingsButtonClicked(Ref(this));
}

void InGameSettingsButton::OnApplicationPause(bool paused) {
  // The player may have changed the permission while away, so it is read afresh on return.
  if (!paused && _buttonType == Setting::Notifications) Show(ReadSetting());
}

void InGameSettingsButton::Show(SettingState state) {
  buttonState = state;
  _buttonIconImage->sprite = state == SettingState::On ? _buttonOnSprite : _buttonOffSprite;
}

ENGINE_DESCRIBE(SettingsButton) {
  ENGINE_FIELDS(_inGameSettingsButton, _buttonText);
  ENGINE_METHODS(OnSettingsButtonClicked);
}

void SettingsButton::Show(SettingState state) {
  // Music that is on looks up "settings_music_on". An empty key clears the label without a lookup.
  const std::string key = LabelKeyOf(_inGameSettingsButton->buttonType());
  _buttonText->SetText(key.empty() ? ""
                                   : Localized(key + (state == SettingState::On ? "_on" : "_off")));
}

}  // namespace quillmoor
