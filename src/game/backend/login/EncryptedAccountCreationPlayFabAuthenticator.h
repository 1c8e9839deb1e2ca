#pragma once

#include "game/backend/client/PlayFabAuthenticator.h"

namespace quillmoor {

/// Creates the account with the identity encrypted under the title's public key.
class EncryptedAccountCreationPlayFabAuthenticator : public PlayFabAuthenticator {
 public:
  using PlayFabAuthenticator::PlayFabAuthenticator;

  void Init(std::string titleSecret) { _selectedTitleSecret = std::move(titleSecret); }

  Event<const PlayFabResult&> OnGetPublicKeySuccess;
  Event<const PlayFabError&, bool /*retriesUsedUp*/> OnGetPublicKeyFailure;

 protected:
  void CreateAccount(const Json& infoReqParams,
                     const PlayFabRequestAdditionalParams& otherParams) override;

 private:
  void HandlePublicKey(const PlayFabResult& result);
  void HandlePublicKeyError(const PlayFabError& error);
  /// Throws CryptoError when the key is unusable.
  std::string CreateEncryptedPlayFabLoginRequest() const;

  std::string _selectedTitleSecret;
  std::optional<std::string> _playFabTitlePublicKey;
  int _getPublicKeyRetryCount = 0;
};

}  // namespace quillmoor
