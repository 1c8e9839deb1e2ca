/*
 * Lists the fields of the configuration records for reflection and supplies the built-in values of
 * the tier record, which writes them on construction and again after its fields change, so that
 * loaded content never stays in it.
 */
#include "game/config/records/ConfigRecords.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(GlobalAdsConfig) {
  ENGINE_FIELDS(maxAdsPerDay, maxAdsPerSession, enableAppTrackingTransparencyPopup);
}
ENGINE_DESCRIBE(DateTimeInterval) { ENGINE_FIELDS(startDateTime, endDateTime); }
ENGINE_DESCRIBE(DateTimeLevelInterval) {
  ENGINE_FIELDS(dateTimeInterval, startLevel, endLevel, variation, levelsSet);
}
ENGINE_DESCRIBE(ProgressionDataBase) {
  ENGINE_FIELDS(easyTierGemsRewards, mediumTierGemsRewards, hardTierGemsRewards,
                mediumTierMovesOffset, hardTierMovesOffset, mediumTierCharactersOffset,
                hardTierCharactersOffset);
}
ENGINE_DESCRIBE(PerformanceControllerData) {
  ENGINE_FIELDS(singletonFindObjectsOptimized, portalGetComponentOptimized, isBlockedCheckOptimized,
                storefrontCanvasesOptimized, localizationOptimized, diagonalFallOptimized,
                gravityUpdateRate);
}

// Must set every described field of the record: one left out would keep whatever the content gave
// it, since OnFieldsChanged relies on this method alone.
void ProgressionDataBase::SetDefaults() {
  easyTierGemsRewards = 10;
  mediumTierGemsRewards = 20;
  hardTierGemsRewards = 30;
  mediumTierMovesOffset = -2;
  hardTierMovesOffset = -4;
  mediumTierCharactersOffset = 3;
  hardTierCharactersOffset = 3;
}

}  // namespace quillmoor
