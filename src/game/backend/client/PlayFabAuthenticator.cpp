#include "game/backend/client/PlayFabAuthenticator.h"

#include <utility>

#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"
#include "platform/device/Device.h"

namespace quillmoor {
namespace {

Json AccountInfoParameters() {
  return Json::Object({{"GetUserInventory", true},
                       {"GetUserAccountInfo", true},
                       {"GetPlayerProfile", true},
                       {"GetPlayerStatistics", true}});
}

}  // namespace

PlayFabAuthenticator::PlayFabAuthenticator(Shared<IPlayFabAuthLocalDataPersistence> persistence,
                                           Shared<IFacebookWrapper> facebook,
                                           Shared<ISignInWithAppleService> apple,
                                           std::vector<std::string> titleDataKeys,
                                           std::vector<std::string> userDataKeys)
    : authDataPersistence(std::move(persistence)),
      _facebookAuth(std::move(facebook)),
      _signInWithAppleAuth(std::move(apple)),
      _titleDataKeys(std::move(titleDataKeys)),
      _userDataKeys(std::move(userDataKeys)) {}

AuthenticationTypes PlayFabAuthenticator::GetAuthType() {
  if (_facebookAuth.Active()) {
    _activeExternalAuth = &_facebookAuth;
  } else if (_signInWithAppleEnabled && _signInWithAppleAuth.Active()) {
    _activeExternalAuth = &_signInWithAppleAuth;
  } else {
    return GetPlatformDefaultAuthType();
  }
  return _activeExternalAuth->GetAuthType();
}

Json PlayFabAuthenticator::ProfileConstraints() {
  return Json::Object({{"ShowLocations", true}, {"ShowExperimentVariants", true}});
}

Json PlayFabAuthenticator::LoginInfoParameters() const {
  Json parameters = AccountInfoParameters();
  parameters.Set("ProfileConstraints", ProfileConstraints());
  if (!_titleDataKeys.empty()) {
    parameters.Set("GetTitleData", true);
    parameters.Set("TitleDataKeys", Json::ArrayOf(_titleDataKeys));
  }
  if (!_userDataKeys.empty()) {
    parameters.Set("GetUserData", true);
    parameters.Set("UserDataKeys", Json::ArrayOf(_userDataKeys));
  }
  return parameters;
}

Json PlayFabAuthenticator::NewLoginRequest(const Json& infoReqParams, bool createAccount) {
  return Json::Object({{"TitleId", PlayFabApiWrapper::titleId},
                       {"InfoRequestParameters", infoReqParams},
                       {"CreateAccount", createAccount}});
}

PlayFabAuthenticator::DeviceLoginKind PlayFabAuthenticator::DeviceLogin() const {
  if (_authType == AuthenticationTypes::Android)
    return {PlayFabApiWrapper::LoginWithAndroidDeviceID, "AndroidDeviceId"};
  if (_authType == AuthenticationTypes::IOS)
    return {PlayFabApiWrapper::LoginWithIOSDeviceID, "DeviceId"};
  return {PlayFabApiWrapper::LoginWithCustomID, "CustomId"};
}

void PlayFabAuthenticator::Login(std::any customData) {
  _isLoggingIn = true;
  _authType = GetAuthType();
  PlayFabRequestAdditionalParams params{std::move(customData), {}};
  if (!authDataPersistence->IsRegistered() && !_activeExternalAuth) {
    return CreateAccount(LoginInfoParameters(), params);
  }
  if (_activeExternalAuth && !_activeExternalAuth->InfoValid())
    _authType = GetPlatformDefaultAuthType();

  Json request = NewLoginRequest(LoginInfoParameters(), false);
  if (_authType == AuthenticationTypes::Facebook) {
    _facebookAuth.SetSavedToken(_facebookAuth.GetCurrentToken());
    request.Set("AccessToken", _facebookAuth.GetSavedToken());
    SendLogin(PlayFabApiWrapper::LoginWithFacebook, request, params);
  } else if (_authType == AuthenticationTypes::SignInWithApple) {
    request.Set("IdentityToken", _signInWithAppleAuth.GetCurrentToken());
    SendLogin(PlayFabApiWrapper::LoginWithApple, request, params);
  } else {
    request.Set(DeviceLogin().idField, authDataPersistence->GetPlayerId());
    request.Set("AndroidDevice", platform::Device::Profile().model);
    request.Set("OS", platform::Device::Profile().OperatingSystem());
    params.headers = AddPlayFabHeaders(request);
    SendLogin(DeviceLogin().operation, request, params);
  }
}

void PlayFabAuthenticator::CreateAccount(const Json& infoReqParams,
                                         const PlayFabRequestAdditionalParams& otherParams) {
  SendLogin(DeviceLogin().operation, NewLoginRequest(infoReqParams, true), otherParams);
}

platform::HttpHeaders PlayFabAuthenticator::AddPlayFabHeaders(const Json& request) const {
  const std::string timestamp = DateTime::UtcNow().ToString("O");
  const std::string signedText =
      fmt::format("{}.{}.{}", request.Dump(), timestamp, authDataPersistence->GetPlayerSecret());
  platform::HttpHeaders headers = PlayFabApiWrapper::defaultAdditionalHeaders();
  headers.Set("X-PlayFab-Timestamp", timestamp);
  headers.Set("X-PlayFab-Signature", platform::ToBase64(platform::crypto::Sha256(signedText)));
  return headers;
}

void PlayFabAuthenticator::SendLogin(PlayFabOperation operation, const Json& request,
                                     const PlayFabRequestAdditionalParams& otherParams) {
  operation(request,
            Bind(this, [this, kind = _authType](
                           const PlayFabResult& result) { HandleLoginResult(result, kind); }),
            Bind(this, &PlayFabAuthenticator::HandleLoginError), otherParams);
}

void PlayFabAuthenticator::HandleLoginResult(const PlayFabResult& result,
                                             AuthenticationTypes kind) {
  playFabId = result.Data["PlayFabId"].StringOr();
  if (result.Data["SessionTicket"].IsString()) {
    _isLoggingIn = false;
    _isAuthenticated = true;
    _loginRetryCount = 0;
    authDataPersistence->SetIsRegistered(true);
  }
  OnLoginSuccess(result);

  const Json& info = result.Data["InfoResultPayload"];
  if (info.IsNull()) return RequestPlayerCombinedInfo(result.CustomData);
  const bool appleLinkFollows = _linkSignInWithAppleAfterFacebookLogin;
  ProcessInfoPayload(info, kind != AuthenticationTypes::Facebook);
  ProcessCustomData(result.CustomData);
  if (!appleLinkFollows) CleanUp();
}

void PlayFabAuthenticator::HandleLoginError(const PlayFabError& error) {
  if (_loginRetryCount >= MAX_AUTH_RETRIES) return FailLogin(error);
  const bool failedBefore = _loginRetryCount++ > 0;
  if (PrepareRetry(error.Error, failedBefore)) {
    Login(error.CustomData);
  } else {
    FailLogin(error);
  }
  OnLoginRetry(error, failedBefore);
}

bool PlayFabAuthenticator::PrepareRetry(PlayFabErrorCode code, bool failedBefore) {
  const auto giveUpOn = [&](ExternalAuth& auth) {
    if (!failedBefore) return;
    if (_activeExternalAuth == &auth) auth.SetEnabled(false);
    RenewIdentity(false);
  };
  using enum PlayFabErrorCode;
  switch (code) {
    case InvalidParams:
    case PlayerSecretAlreadyConfigured:
      RenewIdentity(failedBefore);
      return true;
    case AccountNotFound: {
      ExternalAuth* const external = std::exchange(_activeExternalAuth, nullptr);
      if (external) external->Logout();
      RenewIdentity(!external);
      return true;
    }
    case InvalidFacebookToken:
    case FacebookApiError:
      giveUpOn(_facebookAuth);
      return true;
    case NotAuthorized:
    case InvalidIdentityProviderId:
      giveUpOn(_signInWithAppleAuth);
      return true;
    case NotAuthorizedByTitle:
      RenewIdentity(true);
      return true;
    case InvalidSignatureTime:
      _failedServerTimeCheck = true;
      return false;
    case AccountBanned:
    case InvalidTitleId:
    case InvalidPublisherId:
      return false;
    default:
      return true;
  }
}

void PlayFabAuthenticator::RenewIdentity(bool clear) {
  if (clear) authDataPersistence->ClearPlayerId();
  authDataPersistence->EnsurePlayerIdAndSecretGenerated();
}

void PlayFabAuthenticator::FailLogin(const PlayFabError& error) {
  _isLoggingIn = false;
  OnLoginFailure(error);
  ProcessCustomData(error.CustomData);
  CleanUp();
}

void PlayFabAuthenticator::RequestPlayerCombinedInfo(std::any customData) {
  Json parameters = AccountInfoParameters();
  parameters.Set("GetUserData", true);
  parameters.Set("GetTitleData", true);
  // Without an authenticator of its own, the request reports a refusal and never logs in again.
  MakeShared<PlayFabApiRequest>(nullptr, PlayFabApiWrapper::GetPlayerCombinedInfo,
                                Json::Object({{"InfoRequestParameters", parameters}}),
                                PlayFabHandlers{Bind(this, &PlayFabAuthenticator::HandleInfoResult),
                                                Bind(this, &PlayFabAuthenticator::HandleInfoError)},
                                nullptr, PlayFabRequestAdditionalParams{std::move(customData), {}})
      ->Execute();
}

void PlayFabAuthenticator::HandleInfoResult(const PlayFabResult& result) {
  if (const Json& info = result.Data["InfoResultPayload"]; !info.IsNull()) {
    _getInfoRetryCount = 0;
    try {
      ProcessInfoPayload(info, false);
    } catch (const std::exception& error) {
      Log::Warning(error.what());
    }
  }
  OnGetInfoSuccess(result);
  ProcessCustomData(result.CustomData);
  if (!_linkSignInWithAppleAfterFacebookLogin) CleanUp();
}

void PlayFabAuthenticator::HandleInfoError(const PlayFabError& error) {
  if (_getInfoRetryCount >= MAX_AUTH_RETRIES) {
    OnGetInfoFailure(error);
    ProcessCustomData(error.CustomData);
    return CleanUp();
  }
  const bool failedBefore = _getInfoRetryCount++ > 0;
  if (error.Error == PlayFabErrorCode::AccountNotFound) {
    RenewIdentity(failedBefore);
    Login(error.CustomData);
  } else {
    RequestPlayerCombinedInfo(error.CustomData);
  }
  OnGetInfoRetry(error, failedBefore);
}

void PlayFabAuthenticator::ProcessInfoPayload(const Json& info, bool includeApple) {
  const bool hasFacebook = !info["AccountInfo"]["FacebookInfo"].IsNull();
  const bool hasApple = !info["AccountInfo"]["AppleAccountInfo"].IsNull();
  if (hasFacebook) {
    const bool linkApple = std::exchange(_linkSignInWithAppleAfterFacebookLogin, false);
    _facebookAuth.ProcessInfoPayload(info, linkApple);
    if (linkApple) LinkSignInWithAppleAccount(_signInWithAppleAuth.GetCurrentToken(), true);
  }
  if (hasApple && includeApple) _signInWithAppleAuth.ProcessInfoPayload(info);
  if (_activeExternalAuth && !hasFacebook && !hasApple) {
    _activeExternalAuth->InvokeCallback(ExternalAuthLoginResult::AuthenticationFailed);
    CleanUp();
  }
}

void PlayFabAuthenticator::FacebookLogin(FacebookAuth::Callback callback) {
  _facebookAuth.SetCallback(std::move(callback));
  _facebookAuth.SetEnabled(true);
  _signInWithAppleAuth.SetEnabled(false);
  _linkSignInWithAppleAfterFacebookLogin = _signInWithAppleAuth.InfoValid();

  const std::string token = _facebookAuth.GetCurrentToken();
  if (_facebookAuth.HasAuthenticatedThisSession() && _facebookAuth.GetSavedToken() == token) {
    return RequestPlayerCombinedInfo({});
  }
  if (token.empty())
    return _facebookAuth.InvokeCallback(ExternalAuthLoginResult::AuthenticationFailed);
  if (!_isAuthenticated) return Login();
  _activeExternalAuth = &_facebookAuth;
  LinkFacebookAccount(token);
}

void PlayFabAuthenticator::LinkFacebookAccount(const std::string& fbToken) {
  _facebookAuth.SetSavedToken(fbToken);
  PlayFabApiWrapper::LinkFacebookAccount(
      Json::Object({{"AccessToken", fbToken}, {"ForceLink", false}}),
      Bind(this,
           [this](const PlayFabResult& result) {
             OnLinkFbSuccess(result);
             RequestPlayerCombinedInfo(result.CustomData);
           }),
      Bind(this, &PlayFabAuthenticator::HandleFacebookLinkError));
}

void PlayFabAuthenticator::HandleFacebookLinkError(const PlayFabError& error) {
  if (error.IsSharedSecretError()) {
    CleanUp();
  } else {
    Login(error.CustomData);  // Switches to the account that already holds the link.
  }
  OnLinkFbError(error);
}

void PlayFabAuthenticator::SignInWithAppleLogin(SignInWithAppleAuth::Callback callback) {
  if (!_signInWithAppleEnabled) {
    if (callback) callback(ExternalAuthLoginResult::AuthenticationFailed);
    return;
  }
  _signInWithAppleAuth.SetCallback(std::move(callback));
  _signInWithAppleAuth.SetEnabled(true);
  _facebookAuth.SetEnabled(false);

  if (_signInWithAppleAuth.HasAuthenticatedThisSession()) return RequestPlayerCombinedInfo({});
  const std::string token = _signInWithAppleAuth.GetCurrentToken();
  if (token.empty())
    return _signInWithAppleAuth.InvokeCallback(ExternalAuthLoginResult::AuthenticationFailed);
  if (!_isAuthenticated) return Login();
  _activeExternalAuth = &_signInWithAppleAuth;
  LinkSignInWithAppleAccount(token, _facebookAuth.HasAuthenticatedThisSession());
}

void PlayFabAuthenticator::LinkSignInWithAppleAccount(const std::string& idToken, bool forceLink) {
  PlayFabApiWrapper::LinkApple(Json::Object({{"IdentityToken", idToken}, {"ForceLink", forceLink}}),
                               Bind(this,
                                    [this](const PlayFabResult& result) {
                                      OnLinkSignInWithAppleSuccess(result);
                                      RequestPlayerCombinedInfo(result.CustomData);
                                    }),
                               Bind(this, &PlayFabAuthenticator::HandleAppleLinkError));
}

void PlayFabAuthenticator::HandleAppleLinkError(const PlayFabError& error) {
  if (error.IsSharedSecretError()) {
    CleanUp();
  } else if (_linkSignInWithAppleAfterFacebookLogin) {
    if (_activeExternalAuth) _activeExternalAuth->InvokeCallback(ExternalAuthLoginResult::Success);
    CleanUp();
  } else {
    Login(error.CustomData);
  }
  OnLinkSignInWithAppleError(error);
}

void PlayFabAuthenticator::ProcessCustomData(const std::any& customData) {
  if (const auto* action = std::any_cast<Action<>>(&customData)) {
    (*action)();
  } else if (const auto* request = std::any_cast<Shared<IPlayFabWebCallRetryable>>(&customData)) {
    (*request)->ExecuteAfterReauth();
  }
}

void PlayFabAuthenticator::CleanUp() {
  _activeExternalAuth = nullptr;
  _linkSignInWithAppleAfterFacebookLogin = false;
  _facebookAuth.SetEnabled(true);
  _signInWithAppleAuth.SetEnabled(true);
}

}  // namespace quillmoor
