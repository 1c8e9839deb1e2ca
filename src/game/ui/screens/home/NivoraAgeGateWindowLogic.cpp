#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// Takes the player's age on a keypad, before the home screen is first shown.
class NivoraAgeGateWindowLogic : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraAgeGateWindowLogic, NivoraWindowLogic)

 public:
  static constexpr int MIN_AGE = 2;
  static constexpr int MAX_AGE = 99;

  static bool AgeIsValid(int age) { return age >= MIN_AGE && age <= MAX_AGE; }

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void EnableButtons() override;

  void AgeButtonPressed(int value);
  void DeleteButtonPressed() { SetAge(_age / 10); }
  void ConfirmButtonPressed();

 private:
  void SetAge(int age);

  Ref<Text> _ageText;
  Ref<Button> _confirmButton;
  std::string _titleMusicAudioKey;

  int _age = 0;  ///< Zero while nothing is typed.
};

ENGINE_DESCRIBE(NivoraAgeGateWindowLogic) {
  ENGINE_FIELDS(_ageText, _confirmButton, _titleMusicAudioKey);
  ENGINE_METHODS(AgeButtonPressed, DeleteButtonPressed, ConfirmButtonPressed);
}

void NivoraAgeGateWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  SetAge(0);
  const Ref<AudioManager> audio = AudioManager::Instance();
  if (audio && !_titleMusicAudioKey.empty()) audio->PlayMusic(_titleMusicAudioKey);
  if (const auto analytics = Service::Get<ZuraService>())
    analytics->SendGameInteractionEvent("view", "age_gate");
}

void NivoraAgeGateWindowLogic::EnableButtons() {
  Base::EnableButtons();
  SetAge(_age);
}

void NivoraAgeGateWindowLogic::AgeButtonPressed(int value) {
  const int longer = _age * 10 + value;
  if (longer <= MAX_AGE) SetAge(longer);
}

void NivoraAgeGateWindowLogic::SetAge(int age) {
  _age = age;
  _ageText->SetText(age > 0 ? std::to_string(age) : "");
  _confirmButton->interactable = AgeIsValid(age);
}

void NivoraAgeGateWindowLogic::ConfirmButtonPressed() {
  if (!AgeIsValid(_age)) return;
  Service::Get<MemoryCard>()->user->SetAge(_age);
  GameManager::Instance()->SaveGame();
  if (const auto analytics = Service::Get<ZuraService>()) {
    analytics->SendGameInteractionEvent("confirm", "age_gate", std::to_string(_age));
    analytics->SetComplianceSDKAge(_age);
  }
  WindowManager::Instance()->NavigateTo("HomeMain");
}

}  // namespace quillmoor
