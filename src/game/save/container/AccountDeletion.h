#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Erases the player's data on the device: the local half of deleting an account. The game is
/// expected to start again afterwards.
class AccountDeletion : public Component {
  ENGINE_TYPE(AccountDeletion, Component)

 public:
  /// For a control to call.
  void ResetData();
  /// Deletes the save folder, the loaded record, the downloaded content and every preference.
  static void ResetLocalData(MemoryCard& memoryCard);
  static void DeleteJson();

 private:
  std::string _playFabId;  ///< The deleted account's backend id.
};

}  // namespace quillmoor
