/*
 * Turns keypad presses into a one or two digit age and lets the player on once it lies in the
 * accepted range. The text field holds the digits between presses: adding and deleting rewrite it,
 * and the confirm button's state is worked out again from the result. Confirming parses the field
 * afresh, stores and saves the age, reports it, starts tracking and ads accordingly, and ends with
 * the move to the home window.
 */
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/typography/TextStyle.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/Ads.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/tracking/InitActionAdjust.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/settings/ExternalPages.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// Takes the player's age on a keypad, before the home screen is first shown. The typed digits
/// are its whole state.
class NivoraAgeGateWindowLogic : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraAgeGateWindowLogic, NivoraWindowLogic)

 public:
  static constexpr int MIN_AGE = 2;
  static constexpr int MAX_AGE = 99;

  static bool AgeIsValid(int age) { return age >= MIN_AGE && age <= MAX_AGE; }

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void EnableButtons() override;

  void AgeButtonPressed(int value);
  void DeleteButtonPressed();
  void ConfirmButtonPressed();
  void OnPrivacyPolicyButtonClicked();
  void OnPrivoButtonPressed() { ExternalPages::Open(ExternalPages::PrivacyCertifier()); }

 private:
  /// Only a change of state changes the look.
  void EnableConfirmButton(bool buttonEnabled);
  /// The digits as a number; none when they are not one.
  static std::optional<int> Parse(const std::string& digits);
  void ConfirmAge(int age);

  Ref<Text> _ageInputField;
  Ref<Button> _confirmButton;
  Ref<Text> _confirmText;
  Shared<Sprite> _enabledButtonImage;
  Shared<Sprite> _disabledButtonImage;
  Shared<TextStyle> _enabledTextMaterial;
  Shared<TextStyle> _disabledTextMaterial;
  std::string _titleMusicAudioKey;
};

ENGINE_DESCRIBE(NivoraAgeGateWindowLogic) {
  ENGINE_FIELDS(_ageInputField, _confirmButton, _confirmText, _enabledButtonImage,
                _disabledButtonImage, _enabledTextMaterial, _disabledTextMaterial,
                _titleMusicAudioKey);
  ENGINE_METHODS(AgeButtonPressed, DeleteButtonPressed, ConfirmButtonPressed,
                 OnPrivacyPolicyButtonClicked, OnPrivoButtonPressed);
}

void NivoraAgeGateWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // EnableButtons reads this field, so digits left from an earlier showing could bring the confirm
  // button up enabled.
  _ageInputField->SetText("");
  const Ref<AudioManager> audio = AudioManager::Instance();
  if (audio && !_titleMusicAudioKey.empty()) audio->PlayMusic(_titleMusicAudioKey);
  if (const auto analytics = Service::Get<ZuraService>()) {
    analytics->SendGameInteractionEvent(ZuraService::INTERACTION_TYPE_VIEW,
                                        ZuraService::FEATURE_ID_AGE_GATE);
    analytics->SendGameTutorialEvent(std::string("age_gate_viewed"));
  }
}

void NivoraAgeGateWindowLogic::EnableButtons() {
  Base::EnableButtons();
  // The confirm button waits for a valid age, whatever the base did.
  _confirmButton->interactable = true;
  // EnableConfirmButton returns early when the state is unchanged, so the flag is first set to
  // true to make this call really apply the disabled sprite and text style.
  EnableConfirmButton(false);
  if (const auto age = Parse(_ageInputField->GetText())) EnableConfirmButton(AgeIsValid(*age));
}

// Accepts one or two ASCII digits, so the number is 0 to 99 and std::stoi can neither throw nor
// overflow. Empty text gives no value rather than 0.
std::optional<int> NivoraAgeGateWindowLogic::Parse(const std::string& digits) {
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(digits);
}

void NivoraAgeGateWindowLogic::AgeButtonPressed(int value) {
  std::string digits = _ageInputField->GetText() + std::to_string(value);
  // Leading zeros go, so "05" becomes "5". For "0" alone the search returns npos, the whole string
  // is erased, and the press is dropped because Parse has no value.
  digits.erase(0, digits.find_first_not_of('0'));
  // A third digit is cut off, not shifted in: "12" and then 3 gives "123", which goes back to
  // "12".
  if (digits.size() > 2) digits.resize(2);
  const auto age = Parse(digits);
  if (!age) return;
  if (*age <= MAX_AGE) _ageInputField->SetText(digits);
  // A number that is too low is still kept: 1 stays in the field with confirm disabled, and a
  // following 5 makes 15 and enables it.
  EnableConfirmButton(AgeIsValid(*age));
}

void NivoraAgeGateWindowLogic::DeleteButtonPressed() {
  std::string digits = _ageInputField->GetText();
  if (digits.empty()) return;
  digits.pop_back();
  _ageInputField->SetText(digits);
  const auto age = Parse(digits);
  // No digits left counts as invalid, just like an age out of range. Deleting from 15 leaves 1,
  // which also disables the button.
  EnableConfirmButton(age && AgeIsValid(*age));
}

void NivoraAgeGateWindowLogic::EnableConfirmButton(bool buttonEnabled) {
  if (_confirmButton->interactable == buttonEnabled) return;
  _confirmButton->interactable = buttonEnabled;
  if (const auto image = _confirmButton->sceneObject->GetComponent<Image>()) {
    const auto& sprite = buttonEnabled ? _enabledButtonImage : _disabledButtonImage;
    // An unset sprite leaves the current image in place, while the button still changes state.
    if (sprite) image->sprite = sprite;
  }
  const auto& style = buttonEnabled ? _enabledTextMaterial : _disabledTextMaterial;
  if (_confirmText && style) _confirmText->SetStyle(style);
}

void NivoraAgeGateWindowLogic::ConfirmButtonPressed() {
  const auto age = Parse(_ageInputField->GetText());
  // The range is checked here too, so a call that arrives while the button is disabled stores
  // nothing.
  if (age && AgeIsValid(*age)) ConfirmAge(*age);
}

void NivoraAgeGateWindowLogic::ConfirmAge(int age) {
  const auto user = Service::Get<MemoryCard>()->user;
  user->SetAge(age);
  GameManager::Instance()->SaveGame();
  if (const auto analytics = Service::Get<ZuraService>()) {
    analytics->SendGameInteractionEvent(ZuraService::INTERACTION_TYPE_CONFIRM,
                                        ZuraService::FEATURE_ID_AGE_GATE, std::to_string(age));
    analytics->SendGameTutorialEvent(std::string("age_inputted"));
    analytics->SetComplianceSDKAge(age);
  }
  // Asked only after SetAge, so that the new age can count. This one answer governs both tracking
  // and ads.
  const bool trackingEnabled = user->IsMinimumCOPPAAge();
  if (trackingEnabled) InitActionAdjust::InitializeAdjust();
  // The hook is optional, but when set it is called for either answer, unlike tracking, which
  // starts only on true.
  if (Ads::startOnceAgeIsKnown) Ads::startOnceAgeIsKnown(trackingEnabled);
  WindowManager::Instance()->NavigateTo("HomeMain");
}

void NivoraAgeGateWindowLogic::OnPrivacyPolicyButtonClicked() {
  // No age is stored while the gate is open, so the page for the young applies.
  ExternalPages::Open(ExternalPages::PrivacyPolicy(false));
}

}  // namespace quillmoor
