#pragma once

#include "game/match3/board/MultiBoardLevel.h"
#include "game/match3/config/DifficultyCategory.h"
#include "game/match3/levels/document/BoardInfo.h"

namespace quillmoor {

class LoseMovesSerializer;

/// A character that the player can take into a level.
class LevelCharacterInfo : public Object {
  ENGINE_TYPE(LevelCharacterInfo, Object)

 public:
  LevelCharacterInfo() = default;
  LevelCharacterInfo(std::string name, std::string shownName, int fullCharge)
      : characterName(std::move(name)), displayName(std::move(shownName)), charge(fullCharge) {}

  std::string characterName;
  std::string displayName;
  int charge = 0;  ///< What fills the power-up meter.
};

/// A level document. `Utils::LoadLevelFile` loads one; docs/levels.md tells how to write one.
class LevelInfo : public Object {
  ENGINE_TYPE(LevelInfo, Object)

 public:
  static constexpr int DEFAULT_MOVES_TO_COMPLETE = 99;

  /// Throws `JsonError` for a text that is no level document. Unknown keys are skipped.
  static Shared<LevelInfo> CreateLevelFromString(std::string_view text);

  std::vector<BoardInfo> boards;
  BoardTransitionType boardTransitionType = BoardTransitionType::HorizontalScroll;
  std::string layoutPrefab;
  std::string roundConfig = "RegularRound";
  std::string roundAnimationConfig = "RegularRoundAnimationData";
  bool dontAddColorsEarlyDuringFreeFall = false;
  std::vector<std::string> characters;  ///< Those that act on the board.
  std::vector<Shared<LevelCharacterInfo>> levelCharacterInfos;
  std::string recommendedLevelCharacterName;
  bool disableCharacterPowerUp = false;
  bool disableScalingCharacterPowerUpCharge = false;
  bool excludeFromPlayerSkillTier = false;
  InternalDifficultyCategory internalDifficultyCategory = InternalDifficultyCategory::None;
  MessagedDifficultyCategory messagedDifficultyCategory = MessagedDifficultyCategory::None;
  bool lockPrelevelBoosts = false;

  std::string fileAddress;      ///< The file it was loaded from.
  bool abTestsApplied = false;  ///< Experiments have changed its moves, which they do once.
  TemplateMap ValidPrefabs;  ///< The templates it was built with, for tiles that are built later.

  /// The first board's move limit; nothing in a timed level.
  Shared<quillmoor::LoseMovesSerializer> LoseMovesSerializer() const;
  void ApplyLevelCharacter(std::vector<Shared<LevelCharacterInfo>> offered,
                           std::string recommended);

  /// Loads every template that the boards name. One that does not exist is left out.
  Task<TemplateMap> GetRequiredPrefabsAsync();
  /// Builds the level; nothing, with the reason logged, when a board cannot be built.
  Ref<SceneObject> ToGameObject(std::string levelName, const TemplateMap& templates);
};

}  // namespace quillmoor
