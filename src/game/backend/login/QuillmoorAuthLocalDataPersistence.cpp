#include "game/backend/login/QuillmoorAuthLocalDataPersistence.h"

#include "platform/crypto/Crypto.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

using platform::KeyStore;
using platform::Preferences;

void QuillmoorAuthLocalDataPersistence::EnsurePlayerIdAndSecretGenerated() {
  _playerId = Preferences::GetString(PLAYER_ID_KEY);
  if (_playerId.empty()) {
    KeyStore::Delete(PLAYER_SECRET_KEY);
    _playerId = platform::crypto::RandomGuid();
    Preferences::SetString(PLAYER_ID_KEY, _playerId);
    Preferences::Save();
  }
  _playerSecret = KeyStore::Get(PLAYER_SECRET_KEY).value_or("");
  if (_playerSecret.empty()) {
    _playerSecret = platform::crypto::RandomGuid();
    KeyStore::Set(PLAYER_SECRET_KEY, _playerSecret);
  }
}

void QuillmoorAuthLocalDataPersistence::ClearPlayerId() {
  Preferences::DeleteKey(PLAYER_ID_KEY);
  Preferences::DeleteKey(PLAYER_REGISTERED);
  KeyStore::Delete(PLAYER_SECRET_KEY);
}

bool QuillmoorAuthLocalDataPersistence::IsRegistered() const {
  return Preferences::GetInt(PLAYER_REGISTERED) == 1;
}

void QuillmoorAuthLocalDataPersistence::SetIsRegistered(bool isRegistered) {
  Preferences::SetInt(PLAYER_REGISTERED, isRegistered ? 1 : 0);
  Preferences::Save();
}

}  // namespace quillmoor
