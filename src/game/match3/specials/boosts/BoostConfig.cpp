/*
 * Lists for reflection the economy fields of a boost and the list that groups such boosts in
 * order.
 */
#include "game/match3/specials/boosts/BoostConfig.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoostConfig) {
  ENGINE_FIELDS(boostType, boostLocation, unlockLevelIndex, enabled, cost, quantity,
                displayNameLocKey, descriptionLocKey, zuraResourceId);
}
ENGINE_DESCRIBE(BoostConfigList) { ENGINE_FIELDS(boostConfigs); }

}  // namespace quillmoor
