/*
 * Applies the test values that concern levels, their characters, boosts, end-of-game offers and
 * windows. Each PerformOverrides() gets one object of the type named in its declaration, decides
 * whether the test means that object, and edits it in place. The match may rest on an index, a
 * type, an identifier or a name, and some kinds take every object. Most writes set a fixed value
 * and can be repeated without harm, but the move modifiers add to the current value and the
 * extender screen appends, so for those the number of runs matters.
 */
#include "game/config/abtest/overrides/LevelOverrides.h"

#include <algorithm>
#include <cstring>

#include "engine/reflect/Describe.h"
#include "game/config/extenders/StackedExtenderOffer.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/flow/reduced/ReducedMovesAtEndGameConfig.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/ScalingCharacterPUCharge.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

ENGINE_DESCRIBE(LevelInfoABTestOverrideData::MoveCountModifier) {
  ENGINE_FIELDS(baseMoveCountMin, baseMoveCountMax, moveCountChange);
}
QUILLMOOR_OVERRIDE_KIND(LevelInfoABTestOverrideData, "LevelInfo", modifiers)
QUILLMOOR_OVERRIDE_KIND(LevelHardAndSuperHardModeABTestOverrideData, "LevelInfo",
                        _levelsOverrideMap, _applyDefaultValue, _defaultMessagedDifficultyCategory)
ENGINE_DESCRIBE(LevelABTestOverrideData::LevelToOverride) {
  ENGINE_FIELDS(nodeIndexToOverride, replacementAsset);
}
QUILLMOOR_OVERRIDE_KIND(LevelABTestOverrideData, "LevelNodeInfo", levelsToOverride)
QUILLMOOR_OVERRIDE_KIND(LevelNodeInfoABTestOverrideData, "LevelNodeInfo", levelMapsToOverride,
                        nodeIndexToOverride, replacementFilename)
QUILLMOOR_OVERRIDE_KIND(LevelCharacterInfoABTestOverrideData, "LevelCharacterInfo", overrideCharge,
                        charge)
QUILLMOOR_OVERRIDE_KIND(CharacterConfigDataListABTestOverrideData, "CharacterConfigDataList",
                        characterConfigDataList)
QUILLMOOR_OVERRIDE_KIND(CharacterPowerUpSkillTierABTestOverrideData, "PlayerSkillPowerUpConfig",
                        enableSkillTierCharacterPowerUp)
QUILLMOOR_OVERRIDE_KIND(ScalingCharacterPUChargeABTestOverrideData,
                        "ScalingCharacterPUChargeTableConfig", numberOfTimesMeterHasBeenFilledMin,
                        numberOfTimesMeterHasBeenFilledMax, increase)
QUILLMOOR_OVERRIDE_KIND(PlayerStratificationABTestOverrideData, "PlayerSkillTierConfig",
                        _systemEnabled, _excludedEndOfContentLevels, _excludedStartLevels)
QUILLMOOR_OVERRIDE_KIND(ColorWeightConfigABTestOverrideData, "ColorWeightConfig",
                        _difficultyConfigs)
QUILLMOOR_OVERRIDE_KIND(EndGameConfigABTestOverrideData, "EndGameConfig",
                        _normalLevelRewardAmountOverride)
QUILLMOOR_OVERRIDE_KIND(SkipToNextLevelEndGameConfigABTestOverrideData, "EndGameConfig",
                        _skipToNextLevelEnabled, _skipToNextLevelUnlockLevelIndex)
QUILLMOOR_OVERRIDE_KIND(ReducedMovesAtEndGameTableABTestOverrideData, "ReducedMovesAtEndGameTable",
                        _assetNameToOverride, _interalDifficultyToMoveReductionOverride)
ENGINE_DESCRIBE(BoostConfigABTestOverrideData::BoostConfigOverrideData) {
  ENGINE_FIELDS(costOverride, unlockLevelIndexOverride);
}
QUILLMOOR_OVERRIDE_KIND(BoostConfigABTestOverrideData, "BoostConfig", _boostConfigToOverride,
                        _boostConfigOverrideData)
QUILLMOOR_OVERRIDE_KIND(StackedExtenderOfferABTestOverrideData, "StackedExtenderOffer",
                        _offerToOverride, _offerAmountOverride)
QUILLMOOR_OVERRIDE_KIND(ExtenderScreenABTestOverrideData, "WindowAndConfiguration", windowId,
                        _timerDuration, _showObjectiveCount, _showSubtitleText, _moveCountLocKey)
QUILLMOOR_OVERRIDE_KIND(WindowABTestOverrideData, "PopupWindow", windowId, newPrefabPath)

void LevelInfoABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto level = data.As<LevelInfo>();
  // The change below is relative, so a second run on the same record would shift the moves again:
  // 20 with a change of -2 would become 18 and then 16. The flag belongs to the level, so a second
  // override of this kind is also turned away once one has run.
  if (level->abTestsApplied) return;
  for (BoardInfo& board : level->boards) {
    for (const auto& [name, condition] : board.LoseConditions) {
      // A level can have lose conditions of other kinds; the cast yields null for those and they
      // are skipped.
      const auto moves = condition.As<LoseMovesSerializer>();
      if (!moves) continue;
      for (const MoveCountModifier& modifier : modifiers) {
        // Both bounds are included, and each modifier tests the value left by the one before it,
        // so order matters. With 20 moves, a modifier for 15 to 20 that adds 5 gives 25, and a
        // following one for 21 to 30 that takes 3 then gives 22.
        if (modifier.baseMoveCountMin <= moves->startMoves &&
            moves->startMoves <= modifier.baseMoveCountMax)
          moves->startMoves += modifier.moveCountChange;
      }
    }
  }
  // Set even when no modifier matched, so each record is examined once.
  level->abTestsApplied = true;
}

void LevelHardAndSuperHardModeABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto level = data.As<LevelInfo>();
  // The number comes from the BlackBoard and not from the record, so the BlackBoard must exist and
  // already hold the number of the level that this record belongs to.
  const int number = BlackBoard::Instance()->levelNumber;
  // A listed number wins over the default. A level that is not listed keeps its own category
  // unless the default is switched on.
  if (const auto found = _levelsOverrideMap.find(number); found != _levelsOverrideMap.end()) {
    level->messagedDifficultyCategory = found->second;
  } else if (_applyDefaultValue) {
    level->messagedDifficultyCategory = _defaultMessagedDifficultyCategory;
  }
}

void LevelABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto node = data.As<LevelNodeInfo>();
  // The first entry with this index and an asset wins. Entries without an asset are passed over,
  // so a later one for the same node can still apply.
  const auto found = std::ranges::find_if(levelsToOverride, [&](const LevelToOverride& entry) {
    return entry.nodeIndexToOverride == node->index && entry.replacementAsset;
  });
  if (found == levelsToOverride.end()) return;
  // A node names its document by the address without the prefix that all level documents share.
  std::string_view name = found->replacementAsset.address;
  // An address without the prefix is used whole. The view points into the entry's own string, so
  // nothing is copied until the assignment to the node.
  if (name.starts_with(Utils::kLevelPrefix)) name.remove_prefix(strlen(Utils::kLevelPrefix));
  node->filename = name;
}

void LevelNodeInfoABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto node = data.As<LevelNodeInfo>();
  // An empty list means every map, and the BlackBoard is then not consulted at all.
  if (!levelMapsToOverride.empty()) {
    const std::string& map = BlackBoard::Instance()->currentMap();
    // Empty names never match, so a list made up of nothing but empty names applies to no map,
    // unlike a list with no entries.
    if (std::ranges::none_of(levelMapsToOverride,
                             [&](const std::string& name) { return !name.empty() && name == map; }))
      return;
  }
  // An empty replacement name leaves the node with the file it had.
  if (node->index == nodeIndexToOverride && !replacementFilename.empty())
    node->filename = replacementFilename;
}

void LevelCharacterInfoABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  // The separate switch lets a test set a charge of 0, which could not otherwise be told from a
  // charge left unset.
  if (overrideCharge) data.As<LevelCharacterInfo>()->charge = charge;
}

void CharacterConfigDataListABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  // An unset reference leaves the configured characters alone; a set one replaces the whole list
  // and merges nothing.
  if (characterConfigDataList) {
    data.As<CharacterConfigDataList>()->characterConfigDataList =
        characterConfigDataList->characterConfigDataList;
  }
}

void CharacterPowerUpSkillTierABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  data.As<PlayerSkillPowerUpConfig>()->systemEnabled = enableSkillTierCharacterPowerUp;
}

void ScalingCharacterPUChargeABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto table = data.As<ScalingCharacterPUChargeTableConfig>();
  // The three values are written together, so fields the test leaves alone overwrite the table
  // with their defaults: 0, 10 and 0.
  table->numberOfTimesMeterHasBeenFilledMin = numberOfTimesMeterHasBeenFilledMin;
  table->numberOfTimesMeterHasBeenFilledMax = numberOfTimesMeterHasBeenFilledMax;
  table->increase = increase;
}

void PlayerStratificationABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  // All three settings are replaced at once. A test that wants to change one of them has to repeat
  // the configured values of the other two.
  const auto config = data.As<PlayerSkillTierConfig>();
  config->systemEnabled = _systemEnabled;
  config->excludedEndOfContentLevels = _excludedEndOfContentLevels;
  config->excludedStartLevels = _excludedStartLevels;
}

void ColorWeightConfigABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  // The list is replaced as a whole, so difficulties that the test does not list are gone from the
  // configuration afterwards.
  data.As<ColorWeightConfig>()->DifficultyConfigs = _difficultyConfigs;
}

void EndGameConfigABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  if (_normalLevelRewardAmountOverride > 0)
    data.As<EndGameConfig>()->NormalLevelRewardAmount = _normalLevelRewardAmountOverride;
}

void SkipToNextLevelEndGameConfigABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  // Works on the same configuration type as the reward amount override above but on other fields,
  // so the two can run in either order. Here both values are written without a condition,
  // including false and 0.
  const auto config = data.As<EndGameConfig>();
  config->skipToNextLevelEnabled = _skipToNextLevelEnabled;
  config->skipToNextLevelUnlockLevelIndex = _skipToNextLevelUnlockLevelIndex;
}

void ReducedMovesAtEndGameTableABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto table = data.As<ReducedMovesAtEndGameTable>();
  if (table->name != _assetNameToOverride) return;
  for (const auto& [category, reduction] : _interalDifficultyToMoveReductionOverride) {
    // The table has separate calls for changing and adding a category, so the choice is made for
    // each one. Categories that the test does not mention keep their reduction.
    if (table->HasInternalDifficultyCategoryDefined(category)) {
      table->UpdateValue(category, reduction);
    } else {
      table->AddValue(category, reduction);
    }
  }
}

void BoostConfigABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto boost = data.As<BoostConfig>();
  // The reference serves only to tell the boost type: any configuration of the same type is
  // changed, even if it is another object than the one referenced.
  if (!_boostConfigToOverride || boost->boostType != _boostConfigToOverride->boostType) return;
  // Cost and unlock level go together. A test that changes only the price must also give the
  // existing unlock level, or 0 is written for it.
  boost->cost = _boostConfigOverrideData.costOverride;
  boost->unlockLevelIndex = _boostConfigOverrideData.unlockLevelIndexOverride;
}

void StackedExtenderOfferABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto offer = data.As<StackedExtenderOffer>();
  // Compared by tier identifier and not by object, so a separately loaded copy of the offer
  // matches as well.
  if (_offerToOverride && offer->zuraTierId == _offerToOverride->zuraTierId)
    offer->offerAmount = _offerAmountOverride;
}

void ExtenderScreenABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto pair = data.As<WindowAndConfiguration>();
  if (!pair->Window || pair->Window->windowId != windowId) return;
  // A window may come without a configuration; a new one is stored in the pair so that the
  // parameters reach whoever reads the pair next.
  if (!pair->Configuration) pair->Configuration = MakeShared<WindowViewConfiguration>();
  ValueList& parameters = pair->Configuration->parameters;
  // The values carry no names, so whoever reads them depends on their types or their order. They
  // go behind the parameters already in the list.
  parameters.push_back(_timerDuration);
  parameters.push_back(_showObjectiveCount);
  parameters.push_back(_showSubtitleText);
  parameters.push_back(_moveCountLocKey);
}

std::optional<std::string> WindowABTestOverrideData::TemplatePathOf(
    std::string_view newPrefabPath) {
  // Cuts from the first "Windows" to the last dot: "Assets/Windows/Shop/Offer.prefab" gives
  // "Windows/Shop/Offer". In "Assets.v2/Windows/Shop" the last dot lies before the start, so there
  // is no result.
  const size_t start = newPrefabPath.find("Windows");
  const size_t end = newPrefabPath.rfind('.');
  if (start == std::string_view::npos || end == std::string_view::npos || end < start)
    return std::nullopt;
  return std::string(newPrefabPath.substr(start, end - start));
}

void WindowABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto window = data.As<PopupWindow>();
  if (window->windowId != windowId) return;
  const auto path = TemplatePathOf(newPrefabPath);
  // The window identifier was checked first, so a bad path is reported only for the window it was
  // meant for. That window keeps the template it had.
  if (!path) {
    Log::Warning("The template path \"{}\" of window {} names no window", newPrefabPath, windowId);
    return;
  }
  window->prefabPath = *path;
}

}  // namespace quillmoor
