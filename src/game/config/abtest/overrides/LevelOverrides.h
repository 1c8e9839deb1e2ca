#pragma once

#include "engine/assets/Assets.h"
#include "game/config/abtest/ABTestData.h"
#include "game/match3/config/DifficultyCategory.h"
#include "game/match3/config/difficulty/DifficultyConfigs.h"

namespace quillmoor {

class CharacterConfigDataList;
class StackedExtenderOffer;

/// Changes the moves of a level whose move limit lies in a range; once for each level record.
class LevelInfoABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(LevelInfoABTestOverrideData, ABTestOverrideData)

 public:
  struct MoveCountModifier {
    ENGINE_STRUCT(MoveCountModifier)

    int baseMoveCountMin = 0;
    int baseMoveCountMax = 0;
    int moveCountChange = 0;
  };

  void PerformOverrides(Ref<Object> data) const override;

  std::vector<MoveCountModifier> modifiers;
};

/// Announces levels as hard or super hard, by number.
class LevelHardAndSuperHardModeABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(LevelHardAndSuperHardModeABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::map<int, MessagedDifficultyCategory> _levelsOverrideMap;  ///< By level number.
  bool _applyDefaultValue = false;
  MessagedDifficultyCategory _defaultMessagedDifficultyCategory = MessagedDifficultyCategory::None;
};

/// Plays another level document in a node's place.
class LevelABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(LevelABTestOverrideData, ABTestOverrideData)

 public:
  struct LevelToOverride {
    ENGINE_STRUCT(LevelToOverride)

    int nodeIndexToOverride = 0;
    AssetReference replacementAsset;  ///< A level document.
  };

  void PerformOverrides(Ref<Object> data) const override;

  std::vector<LevelToOverride> levelsToOverride;
};

/// Names another level file for one node, on some maps or on all.
class LevelNodeInfoABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(LevelNodeInfoABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<std::string> levelMapsToOverride;
  int nodeIndexToOverride = -1;
  std::string replacementFilename;
};

class LevelCharacterInfoABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(LevelCharacterInfoABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  bool overrideCharge = false;
  int charge = 0;
};

class CharacterConfigDataListABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(CharacterConfigDataListABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<CharacterConfigDataList> characterConfigDataList;
};

class CharacterPowerUpSkillTierABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(CharacterPowerUpSkillTierABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  bool enableSkillTierCharacterPowerUp = false;
};

class ScalingCharacterPUChargeABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(ScalingCharacterPUChargeABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  int numberOfTimesMeterHasBeenFilledMin = 0;
  int numberOfTimesMeterHasBeenFilledMax = 10;
  int increase = 0;
};

class PlayerStratificationABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(PlayerStratificationABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  bool _systemEnabled = false;
  int _excludedEndOfContentLevels = 0;
  int _excludedStartLevels = 0;
};

class ColorWeightConfigABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(ColorWeightConfigABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<DifficultyConfig> _difficultyConfigs;
};

/// Pays another amount for a normal level; 0 or less leaves it.
class EndGameConfigABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(EndGameConfigABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  int _normalLevelRewardAmountOverride = 0;
};

class SkipToNextLevelEndGameConfigABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(SkipToNextLevelEndGameConfigABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  bool _skipToNextLevelEnabled = false;
  int _skipToNextLevelUnlockLevelIndex = 0;
};

/// Changes or adds the move reductions of one named table.
class ReducedMovesAtEndGameTableABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(ReducedMovesAtEndGameTableABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string _assetNameToOverride;
  std::map<InternalDifficultyCategory, int> _interalDifficultyToMoveReductionOverride;
};

/// Prices and unlocks one kind of boost otherwise.
class BoostConfigABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(BoostConfigABTestOverrideData, ABTestOverrideData)

 public:
  struct BoostConfigOverrideData {
    ENGINE_STRUCT(BoostConfigOverrideData)

    int costOverride = 0;
    int unlockLevelIndexOverride = 0;
  };

  void PerformOverrides(Ref<Object> data) const override;

  Shared<BoostConfig> _boostConfigToOverride;
  BoostConfigOverrideData _boostConfigOverrideData;
};

/// Prices one step of the offers of more moves otherwise.
class StackedExtenderOfferABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(StackedExtenderOfferABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<StackedExtenderOffer> _offerToOverride;
  int _offerAmountOverride = 0;
};

/// Adds settings to the parameters of a window that is about to show.
class ExtenderScreenABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(ExtenderScreenABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string windowId;
  float _timerDuration = -1;
  bool _showObjectiveCount = false;
  bool _showSubtitleText = true;
  std::string _moveCountLocKey = "extender_screen_move_count_variant";
};

/// Shows a popup from another template.
class WindowABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(WindowABTestOverrideData, ABTestOverrideData)

 public:
  /// The part of the path from "Windows" up to its extension; none when it cannot be cut so.
  static std::optional<std::string> TemplatePathOf(std::string_view newPrefabPath);

  void PerformOverrides(Ref<Object> data) const override;

  std::string windowId;
  std::string newPrefabPath;
};

}  // namespace quillmoor
