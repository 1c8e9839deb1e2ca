/*
 * Joins the PlayFab, Facebook and Apple logins and drives the cloud handler of the game's save,
 * for which it is also the controller. A provider's login sets its _has flag; once PlayFab is
 * ready too, the account is passed to the backend, and only the backend's answer sets the matching
 * _loggedIn flag. If the player started that login, a pending action is recorded and the cloud
 * copy is requested. The handler's events then start the closing login flow and erase the action.
 * Logging out clears both flags and waits for the next login.
 */
#include "game/save/cloud/SocialService.h"

#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/flows/LoginFlows.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "platform/diagnostics/CrashReporter.h"

namespace quillmoor {
namespace {

/// The record's text with the value of its Apple token blanked, for reports.
std::string WithoutToken(const std::string& json) {
  // The text is scanned rather than parsed, because it may be reported precisely for not being
  // valid JSON.
  constexpr std::string_view kKey = "\"siwaToken\"";
  std::string text = json;
  for (std::size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + 1)) {
    // Without a colon the inner search gives npos, from which the outer one finds nothing either,
    // so the loop ends. In "siwaToken":"abc" the key starts at 0, the colon is at 11 and the
    // opening quote at 12.
    const std::size_t open = text.find('"', text.find(':', at + kKey.size()));
    if (open == std::string::npos) break;
    // A backslash skips the character after it too, so an escaped quote inside the value does not
    // end it.
    std::size_t close = open + 1;
    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
    // The value has no closing quote, as in a truncated text, so everything after the opening
    // quote is dropped. The skip above can pass the end by one, hence the comparison with >=.
    if (close >= text.size()) {
      text.erase(open + 1);
      break;
    }
    // Both quotes stay. With the opening quote at 12 and the closing one at 16, the 3 characters
    // from 13 on are erased.
    text.erase(open + 1, close - open - 1);
  }
  return text;
}

// Rethrowing is the way to look inside an exception_ptr. A null pointer gives an empty message;
// something not derived from std::exception passes through to the caller.
std::string MessageOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  }
  return {};
}

}  // namespace

Shared<SocialService> SocialService::Create(
    Shared<PlayFabRequestService> playFabRequestService, Shared<FacebookService> facebookService,
    Shared<MemoryCard> memoryCard, Shared<TimeService> timeService,
    Shared<AbstractSignInWithAppleService> signInWithAppleService) {
  const auto service = MakeShared<SocialService>();
  service->_playFabRequestService = std::move(playFabRequestService);
  // Read from the member, since the parameter has been moved from. The request service must
  // therefore exist, while the Facebook and Apple services may be null.
  service->_authenticator = service->_playFabRequestService->playFabAuthenticator;
  service->_facebookService = std::move(facebookService);
  service->_memoryCard = std::move(memoryCard);
  service->_timeService = std::move(timeService);
  service->_signInWithAppleService = std::move(signInWithAppleService);
  // Comes last, as it reads the fields set above and may start a backend login at once.
  service->Init();
  return service;
}

SocialService::~SocialService() {
  if (_authenticator) {
    RemoveAll(this, _authenticator->OnLoginSuccess, _authenticator->OnLoginFailure,
              _authenticator->OnLinkFbSuccess, _authenticator->OnLinkSignInWithAppleSuccess);
  }
}

void SocialService::Init() {
  // The handler gets this service twice: as the source of the login status and, through a plain
  // pointer, as its controller. That pointer does not keep the service alive, so the handler must
  // not be used after it.
  memorySystemHandler = MakeShared<MemorySystemHandler<MemoryCard>>(
      _memoryCard, Ref<SocialService>(this), _playFabRequestService, this);
  memorySystemHandler->Init();
  auto& handler = *memorySystemHandler;
  handler.OnRetrieveOnlineMemoryException.Add(this,
                                              &SocialService::OnRetrieveOnlineMemoryException);
  handler.OnSendOnlineMemoryException.Add(this, &SocialService::OnSendOnlineMemoryException);
  handler.OnSendMemoryCardToServerSuccess.Add(
      this, [this] { OnSocialServiceSendMemoryCardToServerSuccess(); });
  handler.OnSendMemoryCardToServerFailure.Add(
      this, [this] { OnSocialServiceSendMemoryCardToServerFailure(); });
  handler.OnNoMemorySynchronizationIssues.Add(this,
                                              &SocialService::OnNoMemorySynchronizationIssues);
  handler.OnMemoryUpdated.Add(this, [this] { OnSocialServiceMemoryCardUpdateOccured(); });
  handler.OnMemorySynchronized.Add(this, &SocialService::OnMemorySynchronized);

  // Stays subscribed for every later login, unlike the two listeners below, which serve only the
  // first one.
  _authenticator->OnLoginSuccess.Add(this, &SocialService::OnEntityUpdate);
  _hasPlayFabServiceLogIn = _authenticator->IsAuthenticated();
  if (!_hasPlayFabServiceLogIn) {
    _authenticator->OnLoginSuccess.Add(this, &SocialService::OnPlayFabLoginSuccess);
    _authenticator->OnLoginFailure.Add(this, &SocialService::OnPlayFabLoginFailure);
  }
  // A login present already is followed at once, so that its logout is heard too.
  if (_facebookService) {
    // Who started a login found here is not recorded; the player-activated flag is set only in
    // OnFacebookLogin.
    _hasFacebookServiceLogin = _facebookService->IsLoggedIn();
    if (_hasFacebookServiceLogin) {
      _facebookService->OnNivoraFBLogout.Add(this, &SocialService::OnFacebookLogout);
    } else {
      _facebookService->OnNivoraFBLogInSuccess.Add(this, &SocialService::OnFacebookLogin);
    }
  }
  if (_signInWithAppleService) {
    _hasSignInWithAppleLogin = _signInWithAppleService->IsAuthorizedWithToken();
    if (_hasSignInWithAppleLogin) {
      _signInWithAppleService->OnSIWAServiceLogout.Add(this, &SocialService::OnAppleLogout);
    } else {
      _signInWithAppleService->OnSIWAServiceLoginSuccess.Add(this, &SocialService::OnAppleLogin);
      // The reported state is ignored because OnAppleLogin asks the service itself whether the
      // credential is authorised.
      _signInWithAppleService->OnSIWAServiceGetCredentialComplete.Add(
          this, [this](UserCredentialState) { OnAppleLogin(); });
    }
  }
  // Must follow the checks above, which set the flags it decides by.
  LoginIfAllDependenciesLoggedIn();
}

RemoteLoginStatus SocialService::GetRemoteLoginStatus() const {
  // Built from what the backend has confirmed, so a provider login it has not yet accepted does
  // not count. With both accounts confirmed the two values are combined bitwise.
  return RemoteLoginStatus((_loggedInWithFacebook ? int(RemoteLoginStatus::Facebook) : 0) |
                           (_loggedInWithSignInWithApple ? int(RemoteLoginStatus::Apple) : 0));
}

void SocialService::LoginIfAllDependenciesLoggedIn() {
  if (!_hasPlayFabServiceLogIn) return;
  // Success needs no work here: the login and link events report it along with the result. Other
  // outcomes stop the listening, so that a later unrelated login is not taken for this one. The
  // extra parameters let one lambda serve both callbacks.
  const auto failed = [this](auto result, auto&&...) {
    if (result == ExternalAuthLoginResult::Success) return;
    StopFollowingBackendLogin();
    OnSocialServiceLoggedInFailure();
  };
  // One account is passed on per call, Facebook first. With both present, Apple gets its turn only
  // in a call made once Facebook is confirmed.
  if (_hasFacebookServiceLogin && !_loggedInWithFacebook) {
    // The backend may answer with a login or with a link to the current player, so both events
    // lead to the same method. They are followed before the call so that an immediate answer is
    // heard.
    _authenticator->OnLoginSuccess.Add(this, &SocialService::OnFacebookBackendLogin);
    _authenticator->OnLinkFbSuccess.Add(this, &SocialService::OnFacebookBackendLogin);
    _authenticator->FacebookLogin(Bind(
        this, [failed](ExternalAuthLoginResult result, const std::string&) { failed(result); }));
  } else if (_hasSignInWithAppleLogin && !_loggedInWithSignInWithApple) {
    _authenticator->OnLoginSuccess.Add(this, &SocialService::OnAppleBackendLogin);
    _authenticator->OnLinkSignInWithAppleSuccess.Add(this, &SocialService::OnAppleBackendLogin);
    _authenticator->SignInWithAppleLogin(
        Bind(this, [failed](ExternalAuthLoginResult result) { failed(result); }));
  }
}

void SocialService::StopFollowingBackendLogin() {
  // Each listener is removed by its method, because OnEntityUpdate and OnPlayFabLoginSuccess may
  // be listening to the same event and must stay.
  _authenticator->OnLoginSuccess.Remove(this, &SocialService::OnFacebookBackendLogin);
  _authenticator->OnLinkFbSuccess.Remove(this, &SocialService::OnFacebookBackendLogin);
  _authenticator->OnLoginSuccess.Remove(this, &SocialService::OnAppleBackendLogin);
  _authenticator->OnLinkSignInWithAppleSuccess.Remove(this, &SocialService::OnAppleBackendLogin);
}

// A login that fell back to the device's identity is no login with the account.
bool SocialService::CarriesAccount(const PlayFabResult& result, const char* kind) {
  const Json& info = result.Data["InfoResultPayload"];
  // A result without the info payload cannot be checked and is accepted. One with the payload but
  // without the account's entry is refused.
  return info.IsNull() || !info["AccountInfo"][kind].IsNull();
}

void SocialService::OnFacebookBackendLogin(const PlayFabResult& result) {
  // A refused result leaves the listeners in place, so a later login or link that does carry the
  // account is still caught.
  if (!CarriesAccount(result, "FacebookInfo")) return;
  StopFollowingBackendLogin();
  _loggedInWithFacebook = true;
  OnSocialServiceLoggedInSuccess();
  if (_isPlayerActivatedFacebookLogIn) {
    // Recorded before the request, because the handlers of its answer look for this key. A login
    // the player did not start records nothing and requests nothing here.
    _socialServiceActions[FB_REQUEST_MEM_CARD] = true;
    memorySystemHandler->RequestMemoryCardDataFromPlayFab();
  }
}

void SocialService::OnAppleBackendLogin(const PlayFabResult& result) {
  if (!CarriesAccount(result, "AppleAccountInfo")) return;
  StopFollowingBackendLogin();
  _loggedInWithSignInWithApple = true;
  OnSocialServiceLoggedInSuccess();
  if (_isPlayerActivatedSignInWithAppleLogIn) {
    _socialServiceActions[SIWA_REQUEST_MEM_CARD] = true;
    memorySystemHandler->RequestMemoryCardDataFromPlayFab();
  }
}

void SocialService::OnPlayFabLoginSuccess(const PlayFabResult& result) {
  // These two serve only the first login. After a failure they remain, so a later success still
  // arrives here.
  _authenticator->OnLoginSuccess.Remove(this, &SocialService::OnPlayFabLoginSuccess);
  _authenticator->OnLoginFailure.Remove(this, &SocialService::OnPlayFabLoginFailure);
  _hasPlayFabServiceLogIn = true;
  const std::string id = result.Data["PlayFabId"].StringOr();
  // An empty id never replaces a stored one, and an unchanged id is not written again.
  if (_memoryCard->user && !id.empty() && _memoryCard->user->GetPlayFabId() != id)
    _memoryCard->user->SetPlayFabId(id);
  // Provider logins that came before the backend was ready are passed on now.
  LoginIfAllDependenciesLoggedIn();
}

void SocialService::OnPlayFabLoginFailure(const PlayFabError&) {
  _hasPlayFabServiceLogIn = false;
  OnSocialServiceLoggedInFailure();
}

void SocialService::OnEntityUpdate(const PlayFabResult& result) {
  const Json& entity = result.Data["EntityToken"]["Entity"];
  // A result without an entity keeps the type and id from the login before.
  if (entity.IsNull()) return;
  entityType = entity["Type"].StringOr();
  entityId = entity["Id"].StringOr();
}

void SocialService::OnFacebookLogin(const std::string&) {
  // The login and logout listeners trade places, so just one of them is active and a repeated
  // login event is not handled twice.
  _facebookService->OnNivoraFBLogInSuccess.Remove(this, &SocialService::OnFacebookLogin);
  _facebookService->OnNivoraFBLogout.Add(this, &SocialService::OnFacebookLogout);
  _isPlayerActivatedFacebookLogIn = _facebookService->wasPlayerActivatedLogIn;
  _hasFacebookServiceLogin = true;
  // Lets the request for this login through, even if an earlier login has already had its answer.
  memorySystemHandler->ResetMemorySystemRequestedStatus();
  LoginIfAllDependenciesLoggedIn();
}

void SocialService::OnFacebookLogout() {
  _facebookService->OnNivoraFBLogInSuccess.Add(this, &SocialService::OnFacebookLogin);
  _facebookService->OnNivoraFBLogout.Remove(this, &SocialService::OnFacebookLogout);
  memorySystemHandler->ResetMemorySystemRequestedStatus();
  _hasFacebookServiceLogin = false;
  _loggedInWithFacebook = false;
  _authenticator->FacebookLogout();
}

// Only an authorised credential is a login; a revoked or unknown one is not.
void SocialService::OnAppleLogin() {
  // The credential check is heard only once, whatever its outcome. It was added as a lambda, so it
  // is removed by owner and not by method.
  _signInWithAppleService->OnSIWAServiceGetCredentialComplete.RemoveAll(this);
  // On this return the login listener stays, so a later Apple login is still followed.
  if (!_signInWithAppleService->IsAuthorized()) return;
  _signInWithAppleService->OnSIWAServiceLoginSuccess.Remove(this, &SocialService::OnAppleLogin);
  _signInWithAppleService->OnSIWAServiceLogout.Add(this, &SocialService::OnAppleLogout);
  _isPlayerActivatedSignInWithAppleLogIn = _signInWithAppleService->wasPlayerActivatedLogIn;
  _hasSignInWithAppleLogin = true;
  memorySystemHandler->ResetMemorySystemRequestedStatus();
  LoginIfAllDependenciesLoggedIn();
}

void SocialService::OnAppleLogout() {
  // Only a new login is awaited from here on; the credential check is not followed again.
  _signInWithAppleService->OnSIWAServiceLoginSuccess.Add(this, &SocialService::OnAppleLogin);
  _signInWithAppleService->OnSIWAServiceLogout.Remove(this, &SocialService::OnAppleLogout);
  memorySystemHandler->ResetMemorySystemRequestedStatus();
  _hasSignInWithAppleLogin = false;
  _loggedInWithSignInWithApple = false;
  _authenticator->SignInWithAppleLogout();
}

void SocialService::OnApplicationPause(bool paused) {
  // Only a return from the pause gets past this line. An open conflict is left alone, since
  // another answer could replace its resolver.
  if (paused || !IsSocialServiceLoggedIn() || memorySystemHandler->HasConflict()) return;
  memorySystemHandler->RequestMemoryCardFromPlayfabNonLogInFlow(true);
}

Shared<IMemorySystem> SocialService::CreateNewMemory() {
  return MakeShared<MemoryCard>(_timeService);
}

bool SocialService::ShouldCheckDeviceUidOnly() {
  // Facebook decides alone when it is logged in: with a Facebook login the player did not start
  // and an Apple login they did, the result is still true.
  if (_hasFacebookServiceLogin) return !_isPlayerActivatedFacebookLogIn;
  return !(_hasSignInWithAppleLogin && _isPlayerActivatedSignInWithAppleLogIn);
}

Shared<MemorySystemCollisionResolver> SocialService::GetCollisionResolver(
    Shared<IMemorySystem> onlineMemorySystem, Shared<IMemorySystem> localMemorySystem) {
  // The order is turned round: the handler passes the cloud copy first, while the resolver takes
  // the device's first. Mixed up, the handler would take a pick of the device's copy for the
  // cloud's.
  return MakeShared<CollisionBetweenMemoryCardResolver>(localMemorySystem, onlineMemorySystem);
}

std::string SocialService::GetRemoteMemoryLocation() { return QuillmoorConstants::MEMORY_CARD; }

bool SocialService::AreMemoryCardsOutOfSync(const IMemorySystem& a, const IMemorySystem& b,
                                            bool deviceUIDOnlyCheck) {
  // Another device always counts as a difference, even at equal progress. For the same device,
  // level 12 with 300 coins against level 12 with 250 is in step under the device-only check and
  // out of step under the full one.
  if (a.GetDeviceUIDSavedFrom() != b.GetDeviceUIDSavedFrom()) return true;
  if (deviceUIDOnlyCheck) return false;
  // Reached only in the full check. The casts are to references, so a container of another type
  // throws std::bad_cast.
  const auto& first = dynamic_cast<const MemoryCard&>(a);
  const auto& second = dynamic_cast<const MemoryCard&>(b);
  return first.GetCurrentLevelNumber() != second.GetCurrentLevelNumber() ||
         first.GetNumberOfCoinsInInventory() != second.GetNumberOfCoinsInInventory();
}

void SocialService::OnRetrieveOnlineMemoryException(const std::exception_ptr& error,
                                                    const std::string& json,
                                                    const std::string& flow) {
  // The log and the key are written before the exception is recorded, so that they are in place
  // for its report.
  platform::CrashReporter::Log("Memory card that failed to deserialize:\n" + WithoutToken(json));
  platform::CrashReporter::SetCustomKey(
      "Retrieve Online Memory Fail: " + flow,
      "Failed to deserialize memory card from Playfab, sending current one up");
  platform::CrashReporter::RecordException("Retrieve Online Memory Fail: " + flow);
  Log::Warning("[SocialService] The cloud copy could not be read: {}", MessageOf(error));
  const auto save = _memoryCard->facebookServiceSaveData;
  if (save && save->hasReceivedLoginPrize) memorySystemHandler->SendMemoryCardDataToPlayFab();
  // In the login flow the handler raises OnNoMemorySynchronizationIssues right after this; with
  // the actions gone, no login flow starts on the strength of an unreadable copy.
  _socialServiceActions.erase(FB_REQUEST_MEM_CARD);
  _socialServiceActions.erase(SIWA_REQUEST_MEM_CARD);
}

void SocialService::OnSendOnlineMemoryException(const std::exception_ptr& error,
                                                const std::string& json) {
  // Here the text is the device's own save, which ForCloud could not parse. Pending login actions
  // are left as they are.
  platform::CrashReporter::Log("Memory card that failed to deserialize:\n" + WithoutToken(json));
  platform::CrashReporter::SetCustomKey("Retrieve Online Memory Fail: Send To Remote",
                                        "Failed to deserialize memory card before sending:");
  platform::CrashReporter::RecordException("Retrieve Online Memory Fail: Send To Remote");
  Log::Warning("[SocialService] The save could not be sent: {}", MessageOf(error));
}

bool SocialService::HasPendingAction(const char* key) const {
  // The presence of the key is what counts, not the value stored under it.
  return _socialServiceActions.contains(key);
}

void SocialService::OnNoMemorySynchronizationIssues() {
  // The action is only looked up here; OnMemorySynchronized erases it afterwards. If both are
  // pending, Facebook's goes first and Apple's is left.
  if (_facebookService && _facebookService->IsLoggedIn() && HasPendingAction(FB_REQUEST_MEM_CARD)) {
    StartFacebookLoginFlow();
  } else if (_signInWithAppleService && _signInWithAppleService->IsAuthorizedWithToken() &&
             HasPendingAction(SIWA_REQUEST_MEM_CARD)) {
    StartAppleLoginFlow();
  }
}

void SocialService::StartFacebookLoginFlow() {
  const auto save = _memoryCard->facebookServiceSaveData;
  // The prize is offered only when the save data exists and shows it was not yet received; missing
  // data leads to the flow without one.
  if (save && !save->hasReceivedLoginPrize) {
    MakeShared<FacebookLoginWithPrizeFlow>(
        _facebookService->GetFacebookServiceConfig()->rewardForLoggingIntoFacebookForFirstTime)
        ->StartFlow();
  } else {
    MakeShared<FacebookLoginWithoutPrizeFlow>()->StartFlow();
  }
}

void SocialService::StartAppleLoginFlow() { MakeShared<SignInWithAppleLoginFlow>()->StartFlow(); }

void SocialService::OnMemorySynchronized() {
  if (_facebookService && _facebookService->IsLoggedIn() && HasPendingAction(FB_REQUEST_MEM_CARD)) {
    // Erased before the service is told, so a call that comes back here finds the action gone and
    // does not report it twice.
    _socialServiceActions.erase(FB_REQUEST_MEM_CARD);
    _facebookService->MemoryCardSynchronized();
  } else if (_signInWithAppleService && _signInWithAppleService->IsAuthorizedWithToken() &&
             HasPendingAction(SIWA_REQUEST_MEM_CARD)) {
    _socialServiceActions.erase(SIWA_REQUEST_MEM_CARD);
    _signInWithAppleService->MemoryCardSynchronized();
  }
}

}  // namespace quillmoor
