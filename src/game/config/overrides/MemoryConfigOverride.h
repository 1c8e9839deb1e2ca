#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// One correction to the save.
class ItemMemoryConfigOverride : public Asset {
  ENGINE_TYPE(ItemMemoryConfigOverride, Asset)

 public:
  virtual void PerformOverride() {}
};

/// Makes the listed players payers, by their backend id, unless they are already something else.
class UserIDsToChangeToPayer : public ItemMemoryConfigOverride {
  ENGINE_TYPE(UserIDsToChangeToPayer, ItemMemoryConfigOverride)

 public:
  void PerformOverride() override;

  std::vector<std::string> usersID;
};

/// The corrections applied to the save at the end of start-up, in order.
class MemoryConfigOverride : public Asset {
  ENGINE_TYPE(MemoryConfigOverride, Asset)

 public:
  static constexpr char kAddress[] = "Assets/Data/Quillmoor/MemoryOverride/MemoryConfigOverride";

  /// Applies every item, then calls `onComplete`.
  void Perform(const Action<>& onComplete);

  std::vector<Shared<ItemMemoryConfigOverride>> overrideItems;
};

}  // namespace quillmoor
