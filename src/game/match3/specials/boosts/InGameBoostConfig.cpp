/*
 * Lists for reflection the pictures, purchase object, effects and tutorial tag that belong to one
 * boost type.
 */
#include "game/match3/specials/boosts/InGameBoostConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/ui/tags/UIElementTag.h"

namespace quillmoor {

ENGINE_DESCRIBE(InGameBoostConfig) {
  ENGINE_FIELDS(boostType, normalBoostImage, lockedBoostImage, boostPurchaseObject, boostEffects,
                boostUIElementTag);
}

}  // namespace quillmoor
