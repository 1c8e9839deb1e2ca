/*
 * Fills the about popup each time it is about to show, with the app version and two support ids
 * taken from the player's save and from the Marro service. Its buttons lead to the credits popup
 * inside the game, or to legal pages through the dialog that asks before leaving.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/settings/ExternalPages.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/Device.h"
#include "sdk/marro/MarroService.h"

namespace quillmoor {

/// "NivoraAboutPopup": the version, the ids that support asks for, the credits and the legal pages.
class NivoraAboutPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraAboutPopup, NivoraWindowLogic)

 public:
  // Both ids are shown with the same localized text, and these numbers tell the two lines apart.
  static constexpr char SUPPORT_ID_1[] = "1";
  static constexpr char SUPPORT_ID_2[] = "2";

  void WindowPreShow(Ref<Window> window, bool forward) override;

  void OnPrivacyPolicyButtonClicked();
  void OnCreditsButtonClicked();
  void OnTermsOfUseButtonPressed();

 private:
  Ref<Text> _versionTextField;
  Ref<Text> _supportIDTextField;
  Ref<Text> _supportIDMarroTextField;
  Ref<Button> _privacyPolicyButton;
  Ref<Button> _creditsButton;
  Ref<Button> _termsOfUseButton;
};

ENGINE_DESCRIBE(NivoraAboutPopup) {
  ENGINE_FIELDS(_versionTextField, _supportIDTextField, _supportIDMarroTextField,
                _privacyPolicyButton, _creditsButton, _termsOfUseButton);
  ENGINE_METHODS(OnPrivacyPolicyButtonClicked, OnCreditsButtonClicked, OnTermsOfUseButtonPressed);
}

void NivoraAboutPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  const auto& profile = platform::Device::Profile();
  if (_versionTextField) _versionTextField->SetText(Localized("about_version", profile.appVersion));
  const auto card = Service::Get<MemoryCard>();
  // Without a loaded player the field keeps the text it already has.
  if (card && card->user && _supportIDTextField) {
    _supportIDTextField->SetText(
        Localized("about_support_id", SUPPORT_ID_1, card->user->GetPlayFabId()));
  }
  // Unlike the first id, this line is written even when there is no identifier yet; the id part is
  // then empty.
  if (_supportIDMarroTextField) {
    const std::string marro =
        sdk::marro::MarroService::Service()->GetIdentifier().value_or(std::string());
    _supportIDMarroTextField->SetText(Localized("about_support_id", SUPPORT_ID_2, marro));
  }
}

void NivoraAboutPopup::OnPrivacyPolicyButtonClicked() {
  const auto card = Service::Get<MemoryCard>();
  // A missing card or user makes the condition false, so a player of unknown age gets the page for
  // the young.
  ExternalPages::Open(
      ExternalPages::PrivacyPolicy(card && card->user && card->user->IsMinimumCCPAAge()));
}

void NivoraAboutPopup::OnCreditsButtonClicked() {
  // Opens directly, with no question first, because the credits are a window of the game itself.
  WindowManager::Instance()->NavigateTo("NivoraCreditsPopup");
}

void NivoraAboutPopup::OnTermsOfUseButtonPressed() {
  ExternalPages::Open(ExternalPages::TermsOfUse());
}

}  // namespace quillmoor
