/*
 * Decides at each show which settings buttons are visible, then serves their presses by opening
 * another popup, an external page, the consent layer or the support desk. WindowPreShow switches
 * the containers according to the player's age and the consent service, starts a backend login if
 * one is needed, and last starts RebuildUI, which lays the window out again shortly afterwards.
 * Services and the player are looked up when needed rather than kept, and each lookup may come
 * back empty. Leaving the popup also tells the home window, if that is active.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Layout.h"
#include "game/backend/client/PlayFabAuthenticator.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/consent/UsercentricsHandlerService.h"
#include "game/backend/popups/SettingsLoginButtons.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/support/IHelpShift.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/home/HomeMainWindow.h"
#include "game/ui/screens/settings/ExternalPages.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// "NivoraSettingsPopup": sound, the about page, the privacy pages and the account's requests.
/// What a player may see depends on the age they entered.
class NivoraSettingsPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraSettingsPopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void ExitButton() override;

  void OnAboutButtonClicked();
  void OnPrivacyPolicyButtonClicked();
  void OnGDPRButtonClicked();
  void OnDeleteAccountRequestButtonPressed();
  void OnCCPAOptOutButtonPressed();
  void OnPrivoButtonPressed();
  void OnTermsOfUseButtonPressed();
  void OnSupportButtonClicker();
  void OnCMPButtonClicked();

 private:
  // Runs on after WindowPreShow has returned, since it waits before it rebuilds the layout.
  Routine RebuildUI();
  // Null while there is no memory card or the card holds no user; callers check it before asking
  // for an age.
  static Shared<save::User> Player();

  Ref<SceneObject> _debugToolsButton;
  Ref<SceneObject> _cheatToolsButton;
  Ref<SceneObject> _debugMetaCharactersButton;
  Ref<SceneObject> _debugMatch3CharactersButton;
  Ref<SceneObject> _supportButton;
  Ref<SceneObject> _GDPRContainer;
  Ref<SceneObject> _deleteAccountRequestContainer;
  Ref<SceneObject> _ccpaButton;
  Ref<SceneObject> _cmpButtonContainer;
  Ref<RectTransform> _mainWindowRectTransform;
  Ref<SettingsFacebookLoginButton> _settingsFacebookLoginButton;
  Ref<SettingsSIWALoginButton> _settingsSignInWithAppleLoginButton;
};

ENGINE_DESCRIBE(NivoraSettingsPopup) {
  ENGINE_FIELDS(_debugToolsButton, _cheatToolsButton, _debugMetaCharactersButton,
                _debugMatch3CharactersButton, _supportButton, _GDPRContainer,
                _deleteAccountRequestContainer, _ccpaButton, _cmpButtonContainer,
                _mainWindowRectTransform, _settingsFacebookLoginButton,
                _settingsSignInWithAppleLoginButton);
  ENGINE_METHODS(OnAboutButtonClicked, OnPrivacyPolicyButtonClicked, OnGDPRButtonClicked,
                 OnDeleteAccountRequestButtonPressed, OnCCPAOptOutButtonPressed,
                 OnPrivoButtonPressed, OnTermsOfUseButtonPressed, OnSupportButtonClicker,
                 OnCMPButtonClicked);
}

Shared<save::User> NivoraSettingsPopup::Player() {
  const auto card = Service::Get<MemoryCard>();
  return card ? card->user : nullptr;
}

void NivoraSettingsPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // These four are hidden at each show without any condition.
  for (const auto& debug : {_debugToolsButton, _cheatToolsButton, _debugMetaCharactersButton,
                            _debugMatch3CharactersButton}) {
    if (debug) debug->SetActive(false);
  }
  // A missing player counts as too young: both buttons below stay hidden until there is one.
  const auto player = Player();
  // The support desk is for players old enough for the children's privacy rules, the opt-out for
  // those old enough for the privacy rules.
  if (_supportButton) _supportButton->SetActive(player && player->IsMinimumCOPPAAge());
  if (_ccpaButton) _ccpaButton->SetActive(player && player->IsMinimumCCPAAge());
  // Opening the settings is also a chance to sign in again. A login is started only when the
  // player is neither signed in nor in the middle of signing in, so opening the popup twice in a
  // row doesn't start a second login over a running one.
  if (const auto backend = Service::Get<PlayFabRequestService>()) {
    const auto authenticator = backend->playFabAuthenticator;
    if (authenticator && !authenticator->IsAuthenticated() && !authenticator->IsLoggingIn()) {
      authenticator->Login();
    }
  }
  // Both platforms the game runs as offer the data requests.
  if (_GDPRContainer) _GDPRContainer->SetActive(true);
  if (_deleteAccountRequestContainer) _deleteAccountRequestContainer->SetActive(true);
  const auto consent = UsercentricsHandlerService::Instance();
  // Without the consent service the button stays hidden, as it does when the service has no layer
  // to show.
  if (_cmpButtonContainer) _cmpButtonContainer->SetActive(consent && consent->ShouldShowCMPLayer());
  if (_settingsFacebookLoginButton) {
    const auto facebook = Service::Get<FacebookService>();
    // The button is initialized even without the service; it then gets null for both the service
    // and its save data.
    _settingsFacebookLoginButton->Initialization(facebook,
                                                 facebook ? facebook->SaveData() : nullptr);
  }
  // Signing in with Apple is offered on the title screen only.
  if (_settingsSignInWithAppleLoginButton) _settingsSignInWithAppleLoginButton->HideButton();
  // Started last, when the containers above have been switched on or off, so that the rebuild
  // measures the final set.
  StartRoutine(RebuildUI());
}

Routine NivoraSettingsPopup::RebuildUI() {
  // The pause lets the changes made in WindowPreShow take effect first. The transform is checked
  // after the pause, not before it, because the wait gives it time to go away.
  co_await Seconds(0.1f);
  if (_mainWindowRectTransform) Layout::RebuildNow(_mainWindowRectTransform);
}

void NivoraSettingsPopup::ExitButton() {
  // The home window hears of the closing before the base class carries it out. If "HomeMain" is
  // not active, or its logic is of another type, the popup just closes.
  if (const auto home = WindowManager::Instance()->GetActiveWindow("HomeMain")) {
    if (const auto logic = home->windowLogic.As<HomeMainWindow>())
      logic->OnHomeMainSettingsClosed();
  }
  Base::ExitButton();
}

void NivoraSettingsPopup::OnAboutButtonClicked() {
  WindowManager::Instance()->NavigateTo("NivoraAboutPopup");
}

void NivoraSettingsPopup::OnPrivacyPolicyButtonClicked() {
  const auto player = Player();
  // The age check picks the page; without a player the answer is false, as for one below the age.
  ExternalPages::Open(ExternalPages::PrivacyPolicy(player && player->IsMinimumCCPAAge()));
}

void NivoraSettingsPopup::OnGDPRButtonClicked() {
  ExternalPages::Open(ExternalPages::DataProtectionRequest());
}

void NivoraSettingsPopup::OnDeleteAccountRequestButtonPressed() {
  // Leads to a further popup and sends no request itself.
  WindowManager::Instance()->NavigateTo("DUROVIAreYouSurePopup");
}

void NivoraSettingsPopup::OnCCPAOptOutButtonPressed() {
  WindowManager::Instance()->NavigateTo("CCPAPopup");
}

void NivoraSettingsPopup::OnPrivoButtonPressed() {
  ExternalPages::Open(ExternalPages::PrivacyCertifier());
}

void NivoraSettingsPopup::OnTermsOfUseButtonPressed() {
  ExternalPages::Open(ExternalPages::TermsOfUse());
}

}  // namespace quillmoor

namespace quillmoor {

void NivoraSettingsPopup::OnCMPButtonClicked() {
  // The service is looked up again here, so a press does nothing if it is gone since the show.
  if (const auto consent = UsercentricsHandlerService::Instance()) consent->ShowSecondLayer();
}

void NivoraSettingsPopup::OnSupportButtonClicker() {
  if (const auto desk = Service::Get<IHelpShift>()) desk->ShowHelp();
}

}  // namespace quillmoor
