/*
 * Shows the saved choice about the sale of personal data as a checkbox and lets the player change
 * it. Each opening loads the choice from CCPAService, presses change only the popup's own state,
 * and confirming hands that state back and closes the window. A change left unconfirmed is
 * therefore lost at the next opening.
 */
#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "engine/ui/Ui.h"
#include "game/backend/consent/CCPAService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// Lets a player older than 15 opt out of the sale of personal data.
class CCPAPopup : public NivoraWindowLogic {
  ENGINE_TYPE(CCPAPopup, NivoraWindowLogic)

 public:
  /// `On` allows the sale of personal data.
  enum class CheckboxState { On = 0, Off = 1 };

  void WindowPreShow(Ref<Window> window, bool forward) override {
    Base::WindowPreShow(window, forward);
    SetCheckboxState(CCPAService::GetConfirmationValue());
    UpdateCheckboxSprite();
  }

  void OnCheckboxPressed() {
    SwitchCheckboxState();
    UpdateCheckboxSprite();
  }
  void OnConfirmButtonPressed() {
    // The choice is written and announced even when the player changed nothing.
    CCPAService::SendConfirmation(checkboxState == CheckboxState::On);
    ExitButton();
  }
  void OnPrivacyPolicyButtonPressed() {
    const auto card = Service::Get<MemoryCard>();
    // Without a loaded card or user the player counts as under age and gets the second page. Both
    // paths begin with a slash, so the configured host must not end in one.
    const bool adult = card && card->user && card->user->IsMinimumCCPAAge();
    DialogPanelWindowLogic::AskToOpenUrl(
        Settings::GetString("privacy.host", "https://www.quillmoor.test") +
        (adult ? "/privacyandterms/#subSection011" : "/privacytos/"));
  }
  void SetCheckboxState(bool allow) {
    checkboxState = allow ? CheckboxState::On : CheckboxState::Off;
  }
  void SwitchCheckboxState() {
    checkboxState = checkboxState == CheckboxState::On ? CheckboxState::Off : CheckboxState::On;
  }
  // Only the alpha changes, so the image keeps its tint: 1 shows the mark, 0 hides it. Without an
  // image the state still switches.
  void UpdateCheckboxSprite() {
    if (!checkboxIconImage) return;
    Color color = checkboxIconImage->color;
    color.a = checkboxState == CheckboxState::On ? 1.f : 0.f;
    checkboxIconImage->color = color;
  }
  CheckboxState State() const { return checkboxState; }

 private:
  Ref<Image> checkboxIconImage;
  CheckboxState checkboxState = CheckboxState::On;
};

ENGINE_DESCRIBE(CCPAPopup) {
  ENGINE_FIELDS(checkboxIconImage);
  ENGINE_METHODS(OnCheckboxPressed, OnConfirmButtonPressed, OnPrivacyPolicyButtonPressed);
}

}  // namespace quillmoor
