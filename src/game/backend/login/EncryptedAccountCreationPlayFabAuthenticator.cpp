#include "game/backend/login/EncryptedAccountCreationPlayFabAuthenticator.h"

#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"
#include "platform/crypto/RsaKey.h"

namespace quillmoor {

void EncryptedAccountCreationPlayFabAuthenticator::CreateAccount(
    const Json& infoReqParams, const PlayFabRequestAdditionalParams& otherParams) {
  if (!_playFabTitlePublicKey) {
    PlayFabApiWrapper::GetTitlePublicKey(
        Json::Object(
            {{"TitleId", PlayFabApiWrapper::titleId}, {"TitleSharedSecret", _selectedTitleSecret}}),
        Bind(this, &EncryptedAccountCreationPlayFabAuthenticator::HandlePublicKey),
        Bind(this, &EncryptedAccountCreationPlayFabAuthenticator::HandlePublicKeyError),
        otherParams);
    return;
  }
  Json request = NewLoginRequest(infoReqParams, true);
  try {
    request.Set("EncryptedRequest", CreateEncryptedPlayFabLoginRequest());
  } catch (const platform::crypto::CryptoError& error) {
    _playFabTitlePublicKey.reset();
    return FailLogin({PlayFabErrorCode::UnknownError, error.what(), otherParams.customData});
  }
  SendLogin(DeviceLogin().operation, request, otherParams);
}

void EncryptedAccountCreationPlayFabAuthenticator::HandlePublicKey(const PlayFabResult& result) {
  _playFabTitlePublicKey = result.Data["RSAPublicKey"].StringOr();
  _getPublicKeyRetryCount = 0;
  OnGetPublicKeySuccess(result);
  Login(result.CustomData);
}

void EncryptedAccountCreationPlayFabAuthenticator::HandlePublicKeyError(const PlayFabError& error) {
  const bool retriesUsedUp = _getPublicKeyRetryCount >= MAX_AUTH_RETRIES;
  if (!retriesUsedUp) {
    ++_getPublicKeyRetryCount;
    if (!error.IsSharedSecretError()) return Login(error.CustomData);
  }
  OnGetPublicKeyFailure(error, retriesUsedUp);
  FailLogin(error);
}

std::string EncryptedAccountCreationPlayFabAuthenticator::CreateEncryptedPlayFabLoginRequest()
    const {
  const Json identity = Json::Object({{DeviceLogin().idField, authDataPersistence->GetPlayerId()},
                                      {"PlayerSecret", authDataPersistence->GetPlayerSecret()}});
  const auto key = platform::crypto::RsaKey::FromPublicBlob(
      platform::FromBase64(*_playFabTitlePublicKey).value_or(""));
  return platform::ToBase64(key.Encrypt(identity.Dump()));
}

}  // namespace quillmoor
