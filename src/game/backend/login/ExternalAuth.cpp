#include "game/backend/login/ExternalAuth.h"

#include <utility>

namespace quillmoor {

void FacebookAuth::InvokeCallback(ExternalAuthLoginResult result) {
  if (const auto callback = std::exchange(_callback, nullptr)) callback(result, _facebookName);
}

void FacebookAuth::Logout() {
  _hasAuthenticatedThisSession = false;
  _wrapper->LogOut(false);
}

void FacebookAuth::ProcessInfoPayload(const Json& infoResultPayload, bool skipSuccessCallback) {
  const Json& info = infoResultPayload["AccountInfo"]["FacebookInfo"];
  const std::string name = info["FullName"].StringOr();
  if (!_wrapper->IsLoggedIn() || info["FacebookId"].StringOr().empty() || name.empty()) {
    return InvokeCallback(ExternalAuthLoginResult::AuthenticationFailed);
  }
  _hasAuthenticatedThisSession = true;
  _token = _wrapper->GetAccessToken();
  _facebookName = name;
  if (!skipSuccessCallback) InvokeCallback(ExternalAuthLoginResult::Success);
}

void SignInWithAppleAuth::InvokeCallback(ExternalAuthLoginResult result) {
  if (const auto callback = std::exchange(_callback, nullptr)) callback(result);
}

void SignInWithAppleAuth::Logout() {
  _hasAuthenticatedThisSession = false;
  if (_service) _service->Logout();
}

void SignInWithAppleAuth::ProcessInfoPayload(const Json& infoResultPayload) {
  if (infoResultPayload["AccountInfo"]["AppleAccountInfo"].IsNull()) {
    return InvokeCallback(ExternalAuthLoginResult::AuthenticationFailed);
  }
  _hasAuthenticatedThisSession = true;
  InvokeCallback(ExternalAuthLoginResult::Success);
}

}  // namespace quillmoor
