#pragma once

#include "game/config/overrides/GameConfigService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/meta/world/MetaGameService.h"
#include "game/save/SaveTest.h"

namespace quillmoor {

/// A test of the quests on the services they use: the configuration, a loaded save, the meta game,
/// rewards and the inventory. The test's content is added before they start.
class QuestServicesTest : public SaveTest {
 protected:
  ~QuestServicesTest() override { Service::ResetAll(); }

  void StartServices() {
    Service::Set<GameConfigService>(MakeShared<GameConfigService>());
    Service::Set<MemoryCard>(_card = Load());
    Service::Set<MetaGameService>(MakeShared<MetaGameService>());
    Service::Set<RewardService>(MakeShared<RewardService>(_card));
    Service::Set<InventoryService>(_inventory = MakeShared<InventoryService>(_card, nullptr));
  }

  Shared<MemoryCard> _card;
  Shared<InventoryService> _inventory;
};

}  // namespace quillmoor
