#pragma once

#include "game/Game.h"
#include "game/ui/windows/tophud/HudElement.h"

namespace quillmoor {

class ITransaction;

/// The prizes of a chest, or the one reward that is no chest.
std::vector<Shared<RewardData>> PrizesOf(const Shared<RewardData>& reward);

/// The counters of the top HUD that those prizes go to.
HudElement HudElementsOf(const Shared<RewardData>& reward);

/// Holds or frees the top HUD's buttons and the back key, which a prize's show must not be left by.
void LockWaysOut(bool locked);

/// Consumes a transaction while the top HUD's counters keep their old values, so that they can
/// move as the prizes land. A grant that throws is logged, and counts as refused.
Task<bool> ConsumeBehindCounters(Shared<RewardService> service, Shared<ITransaction> transaction);

}  // namespace quillmoor
