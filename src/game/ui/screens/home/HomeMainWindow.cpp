/*
 * Runs the title screen: its logo, its sign-in guard and the way to the village. Setup waits in
 * `Initialize` until the game manager is ready, since it needs the services. The sign-in guard
 * works by swapping subscriptions: a start handler removes itself, listens for the outcome and
 * locks the buttons, and the outcome handlers undo this through `LogInEnded`. After a failure the
 * start is followed again at once; after a success, not until the window is next shown.
 */
#include "game/ui/screens/home/HomeMainWindow.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Downloads.h"
#include "engine/loop/Application.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/flows/LoginFlows.h"
#include "game/backend/popups/LoginButtons.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/upgrades/UpgradeService.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/settings/ExternalPages.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

namespace {

// The language id fills the braces, so an id of "fr" gives "NivoraVuzevudizoLogo_fr.png".
constexpr char kLogoAddress[] = "NivoraVuzevudizoLogo_{}.png";
constexpr char kTapped[] = "Tapped";

void SendTutorialStep(const std::string& step) {
  if (const auto analytics = Service::Get<ZuraService>()) analytics->SendGameTutorialEvent(step);
}

}  // namespace

ENGINE_DESCRIBE(HomeMainWindow) {
  ENGINE_FIELDS(_mainMenuSaveYourProgressButton, _homeMainAnimator, spriteLogo, playButton,
                _resetButton);
  ENGINE_METHODS(MetaButton, OptionsButton, BackButton, OnPrivoButtonPressed, ResetAndShutDown);
}

void HomeMainWindow::Start() {
  Base::Start();
  OnPlayTitleMusic();
  if (_resetButton) _resetButton->SetActive(platform::Device::DebugToolsEnabled());
  GameManager::WhenReady({this, &HomeMainWindow::Initialize});
}

void HomeMainWindow::Initialize() {
  _facebookService = Service::Get<FacebookService>();
  _signInWithAppleService = Service::Get<AbstractSignInWithAppleService>();
  _socialService = Service::Get<SocialService>();
  if (_mainMenuSaveYourProgressButton) _mainMenuSaveYourProgressButton->Initialize(_socialService);
  // Needed here too, because a `WindowPreShow` that ran before the services were fetched had
  // nothing to subscribe to.
  FollowLoginStarts(true);
  SendTutorialStep("title_screen");

  _languageService = Service::Get<LanguageService>();
  if (!_languageService) return;
  // The event below reports only later changes, so the logo for the current language is loaded
  // directly.
  if (const auto& language = _languageService->GetCurrentLanguage()) LoadLanguageLogo(language->id);
  _languageService->OnLanguageChanged.Add(this, &HomeMainWindow::OnLanguageChanged);
}

void HomeMainWindow::OnDestroy() {
  FollowLoginStarts(false);
  if (_languageService) _languageService->OnLanguageChanged.RemoveAll(this);
  // `FollowLoginStarts(false)` removes only the start handlers. If the window goes while a sign-in
  // is running, its outcome handlers are still subscribed and are removed here.
  if (_facebookService) {
    RemoveAll(this, _facebookService->OnNivoraFBLogInComplete,
              _facebookService->OnNivoraFBLogInFailure);
  }
  if (_signInWithAppleService) {
    RemoveAll(this, _signInWithAppleService->OnSIWAServiceLogInComplete,
              _signInWithAppleService->OnSIWAServiceLoginFailure);
  }
  SignInWithAppleLoginFlow::OnSignInWithAppleLoginFlowStarted.RemoveAll(this);
  Base::OnDestroy();
}

void HomeMainWindow::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // Makes play usable again when the player comes back to this window, and the animator flag is
  // reset to match.
  _hasThePlayButtonBeenPressed = false;
  if (_homeMainAnimator) _homeMainAnimator->SetBool(kTapped, false);
  // A window shown again after its play button was pressed guards its sign-ins again.
  FollowLoginStarts(true);
}

void HomeMainWindow::OnLanguageChanged(Shared<LanguageConfig> language) {
  if (language) LoadLanguageLogo(language->id);
}

Task<> HomeMainWindow::LoadLanguageLogo(std::string languageId) {
  // A language without a logo of its own keeps the one shown.
  const std::string address = fmt::format(kLogoAddress, languageId);
  if (!Assets::Exists(address)) co_return;
  const Shared<Sprite> logo = co_await Assets::Load<Sprite>(address);
  // A failed load leaves the current logo in place.
  if (logo && spriteLogo) spriteLogo->sprite = logo;
}

// Removes before adding, so calling it repeatedly with true, as `Initialize` and `WindowPreShow`
// may do, leaves one subscription per service. A missing service is skipped.
void HomeMainWindow::FollowLoginStarts(bool follow) {
  if (_facebookService) {
    _facebookService->OnNivoraFBLogInStarted.Remove(this, &HomeMainWindow::FacebookLogInStarted);
    if (follow)
      _facebookService->OnNivoraFBLogInStarted.Add(this, &HomeMainWindow::FacebookLogInStarted);
  }
  if (_signInWithAppleService) {
    _signInWithAppleService->OnSIWAServiceLogInStarted.Remove(this,
                                                              &HomeMainWindow::SIWALogInStarted);
    if (follow)
      _signInWithAppleService->OnSIWAServiceLogInStarted.Add(this,
                                                             &HomeMainWindow::SIWALogInStarted);
  }
}

// Swaps the start handler for the two outcome handlers, so a repeated start event cannot subscribe
// them twice.
void HomeMainWindow::FacebookLogInStarted() {
  _facebookService->OnNivoraFBLogInStarted.Remove(this, &HomeMainWindow::FacebookLogInStarted);
  _facebookService->OnNivoraFBLogInComplete.Add(this, &HomeMainWindow::FacebookLogInComplete);
  _facebookService->OnNivoraFBLogInFailure.Add(this, &HomeMainWindow::FacebookLogInFailure);
  SetCanPressMainMenuButtons(false);
}

void HomeMainWindow::FacebookLogInComplete() {
  // Both outcomes are dropped whichever one arrived, or the other would remain subscribed into the
  // next attempt.
  RemoveAll(this, _facebookService->OnNivoraFBLogInComplete,
            _facebookService->OnNivoraFBLogInFailure);
  LogInEnded(true);
}

void HomeMainWindow::FacebookLogInFailure() {
  RemoveAll(this, _facebookService->OnNivoraFBLogInComplete,
            _facebookService->OnNivoraFBLogInFailure);
  // Following the start again makes a second attempt lock the buttons like the first.
  _facebookService->OnNivoraFBLogInStarted.Add(this, &HomeMainWindow::FacebookLogInStarted);
  LogInEnded(false);
}

void HomeMainWindow::SIWALogInStarted() {
  const auto& apple = _signInWithAppleService;
  apple->OnSIWAServiceLogInStarted.Remove(this, &HomeMainWindow::SIWALogInStarted);
  apple->OnSIWAServiceLogInComplete.Add(this, &HomeMainWindow::SIWALogInComplete);
  apple->OnSIWAServiceLoginFailure.Add(this, &HomeMainWindow::SIWALogInFailure);
  // This event belongs to the flow class rather than to a flow object, as the flow is not known
  // yet. `SIWALoginFlowStarted` receives it and listens to that flow's own completion.
  SignInWithAppleLoginFlow::OnSignInWithAppleLoginFlowStarted.Add(
      this, &HomeMainWindow::SIWALoginFlowStarted);
  SetCanPressMainMenuButtons(false);
}

void HomeMainWindow::SIWALoginFlowStarted(Shared<SignInWithAppleLoginFlow> flow) {
  // Only the first flow to start is taken; the handler removes itself before looking at it.
  SignInWithAppleLoginFlow::OnSignInWithAppleLoginFlowStarted.Remove(
      this, &HomeMainWindow::SIWALoginFlowStarted);
  if (flow)
    flow->OnSignInWithAppleLoginFlowComplete.Add(this, &HomeMainWindow::SIWALoginFlowComplete);
}

void HomeMainWindow::SIWALoginFlowComplete(Shared<ISignInWithAppleLoginFlow> flow) {
  if (flow)
    flow->OnSignInWithAppleLoginFlowComplete.Remove(this, &HomeMainWindow::SIWALoginFlowComplete);
  // The service's completion also ends in this call. Whichever comes second just sets the same
  // button state again.
  LogInEnded(true);
}

void HomeMainWindow::SIWALogInComplete() {
  const auto& apple = _signInWithAppleService;
  RemoveAll(this, apple->OnSIWAServiceLogInComplete, apple->OnSIWAServiceLoginFailure);
  LogInEnded(true);
}

void HomeMainWindow::SIWALogInFailure() {
  const auto& apple = _signInWithAppleService;
  RemoveAll(this, apple->OnSIWAServiceLogInComplete, apple->OnSIWAServiceLoginFailure);
  apple->OnSIWAServiceLogInStarted.Add(this, &HomeMainWindow::SIWALogInStarted);
  LogInEnded(false);
}

// The buttons are unlocked after either outcome, but the save-progress button is hidden only after
// a success, so a failed sign-in can be retried.
void HomeMainWindow::LogInEnded(bool signedIn) {
  SetCanPressMainMenuButtons(true);
  if (signedIn && _mainMenuSaveYourProgressButton) _mainMenuSaveYourProgressButton->HideButton();
}

void HomeMainWindow::SetCanPressMainMenuButtons(bool canPress) {
  // Kept apart from `_hasThePlayButtonBeenPressed`: unlocking after a sign-in must not allow a
  // second press of play.
  _canPressPlayButton = canPress;
  if (_mainMenuSaveYourProgressButton) _mainMenuSaveYourProgressButton->SetInteractable(canPress);
}

void HomeMainWindow::EnablePlayButton(bool enable) {
  if (playButton) playButton->SetActive(enable);
}

void HomeMainWindow::MetaButton() {
  // Two separate reasons to ignore a press: a sign-in is running, or play has already been pressed
  // since the window was last shown.
  if (!_canPressPlayButton || _hasThePlayButtonBeenPressed) return;
  if (_homeMainAnimator) _homeMainAnimator->SetBool(kTapped, true);
  SendTutorialStep("play_button_tapped");
  OnPlayTitleToMetaMusic();
  // Captures nothing, so it does not depend on this window if the upgrade calls it later.
  const auto openVillage = [] {
    LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::METAGAME_SCENE, false);
  };
  // An older story save is brought up to date before the village loads it.
  const auto upgrades = Service::Get<UpgradeService>();
  if (upgrades && upgrades->RequiresUpgrade()) {
    // The village is passed on as a continuation here, rather than opened directly, so that the
    // upgrade decides when it loads.
    upgrades->ExecuteUpdates(openVillage);
  } else {
    openVillage();
  }
  _hasThePlayButtonBeenPressed = true;
  // From here on a sign-in that starts no longer locks the buttons. `WindowPreShow` restores the
  // guard.
  FollowLoginStarts(false);
}

void HomeMainWindow::OptionsButton() {
  WindowManager::Instance()->NavigateTo("NivoraSettingsPopup");
}

void HomeMainWindow::BackButton() {
  // Going back is ignored once play has been pressed, as the village is already on its way.
  if (!_hasThePlayButtonBeenPressed) WindowManager::Instance()->Back();
}

void HomeMainWindow::AndroidEscapeButtonPressed() {
  const Ref<WindowManager> windows = WindowManager::Instance();
  // The question is itself a window, so the press is dropped until the manager exists, is
  // initialized and reports ready.
  if (!windows || !windows->Initialized || !windows->isReady()) return;
  DialogPanelWindowLogic::ToggleQuitQuestion();
}

void HomeMainWindow::OnPrivoButtonPressed() {
  ExternalPages::Open(ExternalPages::PrivacyCertifier());
}

void HomeMainWindow::ResetAndShutDown() {
  // The cache lies inside the data folder, and clearing it would make that folder again.
  Downloads::ClearCache();
  const std::string data = platform::Folders::Data();
  if (platform::files::FolderExists(data)) platform::files::DeleteFolder(data);
  platform::Preferences::DeleteAll();
  // Writes the emptied preferences out before quitting.
  platform::Preferences::Save();
  Application::Quit();
}

}  // namespace quillmoor
