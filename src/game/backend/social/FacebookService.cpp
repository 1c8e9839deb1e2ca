/*
 * Wraps the platform's social SDK and turns its callbacks into events for the rest of the game.
 * The constructor starts the SDK; once it is ready, the save decides between a silent login and a
 * logout, and the consent value is applied. A login refreshes an open session or asks for a new
 * one, and the token is stored before the success event goes out. The flag wasPlayerActivatedLogIn
 * spans these asynchronous steps and decides whether the profile is fetched and analytics are
 * sent. The service also offers the login popup.
 */
#include "game/backend/social/FacebookService.h"

#include "engine/reflect/Describe.h"
#include "game/backend/consent/CCPAService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/accounts/SocialNetwork.h"
#include "platform/device/Device.h"

namespace quillmoor {

using qv::analytics::event::ConnectChange;

ENGINE_DESCRIBE(FacebookServiceConfig) {
  ENGINE_FIELDS(rewardForLoggingIntoFacebookForFirstTime, facebookLogInPopupInfoConfig,
                daysBeforeFacebookLogInPopupPrompt);
}

FacebookService::FacebookService(Shared<MemoryCard> memoryCard, Shared<PopupService> popupService,
                                 Shared<TimeService> timeService,
                                 Shared<FacebookServiceConfig> config)
    : _sdk(platform::SocialNetwork::Instance()),
      _memoryCard(std::move(memoryCard)),
      _popupService(std::move(popupService)),
      _timeService(std::move(timeService)),
      _config(std::move(config)) {
  if (_sdk && !_sdk->IsInitialized()) {
    // The SDK tells whether the game is shown, the event whether something covers it, so the flag
    // is inverted.
    _sdk->Init(
        Bind(this, &FacebookService::OnFacebookInitializationComplete),
        Bind(this, [this](bool gameShown) { OnNivoraFBRenderingOverApplication(!gameShown); }));
  }
}

// The consent event is static and outlives this object; a handler left on it would be called on a
// destroyed service.
FacebookService::~FacebookService() { CCPAService::onCCPAStatusUpdated.RemoveAll(this); }

Shared<FacebookServiceSaveData> FacebookService::SaveData() const {
  return _memoryCard->facebookServiceSaveData;
}

void FacebookService::OnFacebookInitializationComplete() {
  // The callback alone does not mean success, so the SDK's state is checked again.
  if (!IsInitialized()) return OnNivoraFBInitializationFailure();
  OnNivoraFBInitializationSuccess();
  const auto save = SaveData();
  // A silent login needs both flags. LogOut clears the second, so a player who logged out stays
  // out at the next start, and a session the SDK still holds is closed.
  if (save && save->hasLoggedIntoFacebookPreviously && save->shouldAttemptAutoLogIn) {
    LogIn(false);
  } else if (_sdk->IsLoggedIn()) {
    LogOut(false);
  }
  // The current value is applied by hand, as the subscription only brings later changes.
  OnCCPAStatusUpdated(CCPAService::GetConfirmationValue());
  CCPAService::onCCPAStatusUpdated.Add(this, &FacebookService::OnCCPAStatusUpdated);
}

void FacebookService::OnCCPAStatusUpdated(bool status) {
  Log::Info("FacebookService: advertiser tracking {}", status ? "on" : "off");
  if (!_sdk) return;
  _sdk->SetAdvertiserTrackingEnabled(status);
  _sdk->SetAdvertiserIdCollectionEnabled(status);
}

bool FacebookService::IsInitialized() const { return _sdk && _sdk->IsInitialized(); }
bool FacebookService::IsLoggedIn() const { return IsInitialized() && _sdk->IsLoggedIn(); }

std::string FacebookService::GetAccessToken() const {
  return IsLoggedIn() && _accessToken ? _accessToken->tokenString : std::string();
}

DateTime FacebookService::GetAccessTokenExpirationTime() const {
  return _accessToken ? _accessToken->expirationTime : DateTime();
}

std::string FacebookService::GetCurrentUserId() const {
  return _accessToken ? _accessToken->userId : std::string();
}

// The flag is stored first because the result handlers read it later. An open session is refreshed
// or reused; without one, a new login is requested, provided SocialService is signed in.
void FacebookService::LogIn(bool isPlayerActivatedLogIn) {
  wasPlayerActivatedLogIn = isPlayerActivatedLogIn;
  if (!IsInitialized()) {
    // Without the SDK nothing else would follow, and whoever waits would wait for good.
    OnNivoraFBLogInStarted();
    return OnNivoraFBLogInFailure();
  }
  if (_sdk->IsLoggedIn()) {
    // A refresh needs the network. Offline, the session is accepted with the token stored earlier,
    // so the success event carries an empty string when none is held.
    if (platform::Device::Profile().IsOnline()) {
      _sdk->RefreshCurrentAccessToken(Bind(this, &FacebookService::OnRefreshResult));
      return OnNivoraFBLogInStarted();
    }
    // A copy, because FacebookLoginSuccessful replaces the object _accessToken owns and the string
    // is needed afterwards.
    const std::optional<platform::SocialAccessToken> held =
        _accessToken ? std::optional(*_accessToken) : std::nullopt;
    FacebookLoginSuccessful(held);
    OnNivoraFBLogInSuccess(held ? held->tokenString : std::string());
    return OnNivoraFBLogInStarted();
  }
  const auto social = Service::Get<SocialService>();
  if (!social || !social->IsPlayfabSignedIn()) return OnNivoraFBLogInFailure();
  _sdk->LogInWithReadPermissions(Bind(this, &FacebookService::OnLogInResult));
  OnNivoraFBLogInStarted();
}

void FacebookService::OnRefreshResult(const platform::SocialLoginResult& result) {
  // A token without permissions is treated like no token: the session is ended rather than kept
  // half usable.
  if (!result.accessToken || result.accessToken->permissions.empty()) return LogOut(false);
  FacebookLoginSuccessful(result.accessToken);
  OnNivoraFBLogInSuccess(result.accessToken->tokenString);
}

void FacebookService::OnLogInResult(const platform::SocialLoginResult& result) {
  if (_sdk->IsLoggedIn() && result.accessToken) {
    FacebookLoginSuccessful(result.accessToken);
    return OnNivoraFBLogInSuccess(result.accessToken->tokenString);
  }
  if (wasPlayerActivatedLogIn) SendConnectionEvent(int(ConnectChange::FailedToConnect));
  OnNivoraFBLogInFailure();
}

void FacebookService::FacebookLoginSuccessful(
    const std::optional<platform::SocialAccessToken>& accessToken) {
  // An empty argument leaves the held token in place.
  if (accessToken) _accessToken = std::make_unique<platform::SocialAccessToken>(*accessToken);
  if (!wasPlayerActivatedLogIn) return;
  _sdk->Api("me?fields=id,name", "GET",
            Bind(this, [this](const platform::SocialGraphResult& answer) {
              if (answer.error.empty() && !answer.cancelled) {
                if (const Json* id = answer.result.Find("id")) _facebookId = id->StringOr();
                if (const Json* name = answer.result.Find("name")) _facebookName = name->StringOr();
              } else {
                Log::Warning("FacebookService: the profile request failed{}",
                             answer.cancelled ? ": request canceled" : ": " + answer.error);
              }
              // Sent even when the profile request failed, since the login itself worked; id and
              // name then keep their earlier values.
              SendConnectionEvent(int(ConnectChange::Connect));
            }));
}

void FacebookService::SendConnectionEvent(int change) const {
  if (const auto zura = Service::Get<ZuraService>())
    zura->SendFacebookConnectionChangedEvent(ConnectChange(change), _facebookId, _facebookName);
}

void FacebookService::LogOut(bool isPlayerActivatedLogOut) {
  if (!IsInitialized() || !_sdk->IsLoggedIn()) return;
  // Must come before the clearing below, because the event carries the id and name.
  if (isPlayerActivatedLogOut) SendConnectionEvent(int(ConnectChange::Disconnect));
  _sdk->LogOut();
  _facebookId.clear();
  _facebookName.clear();
  if (const auto save = SaveData()) save->shouldAttemptAutoLogIn = false;
  OnNivoraFBLogout();
}

int FacebookService::GetHighestLevelCompleted() const {
  if (!_memoryCard->planetProgression) return 0;
  // Adding one turns the result into a count: 14 gives 15, the least that
  // ShouldShowFacebookLogInPopup accepts.
  return _memoryCard->planetProgression->FarthestLevelFinished(QuillmoorConstants::PRIMARY_MAP_NAME,
                                                               QuillmoorConstants::LEVEL_NODES) +
         1;
}

bool FacebookService::ShouldShowFacebookLogInPopup() const {
  const auto save = SaveData();
  if (!save || GetHighestLevelCompleted() < 15 || IsLoggedIn()) return false;
  // A missing user record counts as too young.
  if (!_memoryCard->user || !_memoryCard->user->IsMinimumCOPPAAge()) return false;
  // Fractions of a day count: with a wait of 3 days, 2.9 is too early and 3.0 is enough.
  const double days = (_timeService->Now() - save->logInPromptLastShownDate).TotalDays();
  return days >= _config->daysBeforeFacebookLogInPopupPrompt;
}

bool FacebookService::HasPopupForLocation(PopupLocation popupLocation) {
  const auto info = _config->facebookLogInPopupInfoConfig;
  return info && info->popupLocation == popupLocation && ShouldShowFacebookLogInPopup();
}

Shared<PopupInfoConfig> FacebookService::GetPopupInfoConfig() {
  return _config->facebookLogInPopupInfoConfig;
}

void FacebookService::DisplayPopup(Action<bool> onDisplayCompleted) {
  const auto save = SaveData();
  // A player who logged in before but never got the prize still sees the benefits window. The save
  // must exist here; ShouldShowFacebookLogInPopup refuses the popup without one.
  const bool returning = save->hasLoggedIntoFacebookPreviously && save->hasReceivedLoginPrize;
  WindowManager::Instance()->NavigateTo(
      returning ? "NivoraFacebookReconnectPopup" : "NivoraFacebookBenefitsPopup",
      WindowViewConfiguration::With({{"service", SharedFrom(this)},
                                     {"saveData", save},
                                     {"config", _config},
                                     {"callback", std::move(onDisplayCompleted)}}));
  // The wait starts anew when the popup is opened, whatever the player answers.
  save->logInPromptLastShownDate = _timeService->Now();
}

}  // namespace quillmoor
