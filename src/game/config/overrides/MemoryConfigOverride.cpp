/*
 * Runs the configured corrections in list order, skipping empty entries, and then reports back;
 * the one defined here turns a listed player's status in the save from non-payer to payer.
 */
#include "game/config/overrides/MemoryConfigOverride.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(ItemMemoryConfigOverride) {}
ENGINE_DESCRIBE(UserIDsToChangeToPayer) { ENGINE_FIELDS(usersID); }
ENGINE_DESCRIBE(MemoryConfigOverride) { ENGINE_FIELDS(overrideItems); }

void UserIDsToChangeToPayer::PerformOverride() {
  if (usersID.empty()) return;
  const auto memoryCard = Service::Get<MemoryCard>();
  if (!memoryCard) return;
  const std::string id = memoryCard->user->GetPlayFabId();
  // An empty id is turned away before the search, so an empty entry in the list cannot match a
  // player who has no id.
  if (id.empty() || std::ranges::find(usersID, id) == usersID.end()) return;
  if (memoryCard->store->GetPayerStatus() == PayerStatus::NonPayer)
    memoryCard->store->SetPayerStatus(PayerStatus::Payer);
}

void MemoryConfigOverride::Perform(const Action<>& onComplete) {
  for (const auto& item : overrideItems) {
    if (item) item->PerformOverride();
  }
  if (onComplete) onComplete();
}

}  // namespace quillmoor
