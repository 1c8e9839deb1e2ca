/*
 * Shows either the number of lives or the time left of unlimited ones. The choice is made each
 * time the window is about to show and decides which of the icon and the count is visible. The
 * count is written once, while the remaining time is rewritten by a routine that runs until the
 * window begins to hide.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

/// Tells how many lives there are, or for how long they are unlimited.
class NivoraLivesPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraLivesPopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;

  /// Sending and asking for lives is not offered.
  void OnSendLivesClicked() {}
  void OnAskForLifeClicked() {}

 private:
  Routine RefreshUnlimitedLives();
  void ShowUnlimitedLives();

  Ref<Text> _livesCountText;
  Ref<Text> _bodyText;
  Ref<SceneObject> _unlimitedLivesIcon;
  float _unlimitedLivesUpdateTime = 0.5f;  ///< Seconds between refreshes of the countdown.
  RoutineHandle _refresh;
};

ENGINE_DESCRIBE(NivoraLivesPopup) {
  ENGINE_FIELDS(_livesCountText, _bodyText, _unlimitedLivesIcon, _unlimitedLivesUpdateTime);
  ENGINE_METHODS(OnSendLivesClicked, OnAskForLifeClicked);
}

void NivoraLivesPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // Without the inventory the labels keep their earlier content and no routine is started.
  if (!_inventoryService) return;
  const bool isUnlimited = _inventoryService->HasUnlimitedLives();
  _livesCountText->sceneObject->SetActive(!isUnlimited);
  _unlimitedLivesIcon->SetActive(isUnlimited);
  if (isUnlimited) {
    // Written at once because the routine waits before its first refresh; with the default of 0.5
    // the text would otherwise be half a second late.
    ShowUnlimitedLives();
    _refresh = StartRoutine(RefreshUnlimitedLives());
  } else {
    _livesCountText->SetText(std::to_string(_inventoryService->currentLives()));
    _bodyText->SetText(Localized("lives_popup_you_have_lives"));
  }
}

void NivoraLivesPopup::WindowPreHide(Ref<Window> window, bool forward) {
  Base::WindowPreHide(window, forward);
  // The routine loops without an end of its own, so this stop is what keeps it from writing to a
  // hidden window.
  StopRoutine(_refresh);
}

void NivoraLivesPopup::ShowUnlimitedLives() {
  _bodyText->SetText(Localized("lives_popup_unlimited_lives",
                               _inventoryService->GetSecondsRemainingOfUnlimitedLifeAsString()));
}

Routine NivoraLivesPopup::RefreshUnlimitedLives() {
  while (true) {
    co_await Seconds(_unlimitedLivesUpdateTime);
    ShowUnlimitedLives();
  }
}

}  // namespace quillmoor
