#pragma once

#include "game/Game.h"

namespace quillmoor {

enum class LevelCompletedWinCondType { NONE = 0, SCORE = 1, COLLECT = 3, DROP = 5, SEQUENCE = 7 };

// The rows of the controller's tables. Phrases and names of goals and tiles are text keys.

struct LevelCompletedPhraseByWinCondConfig {
  ENGINE_STRUCT(LevelCompletedPhraseByWinCondConfig)
  LevelCompletedWinCondType winCondType = LevelCompletedWinCondType::NONE;
  std::string phrase;
};

struct LevelCompletedNameByWinCondConfig {
  ENGINE_STRUCT(LevelCompletedNameByWinCondConfig)
  LevelCompletedWinCondType winCondType = LevelCompletedWinCondType::NONE;
  std::string name;
};

struct LevelCompletedNameByTileTypeConfig {
  ENGINE_STRUCT(LevelCompletedNameByTileTypeConfig)
  int tileType = 0;
  std::string name;
};

struct LevelCompletedNameByPlayerKeyConfig {
  ENGINE_STRUCT(LevelCompletedNameByPlayerKeyConfig)
  std::string playerKey;
  std::string name;
};

/// Puts into words what the player has achieved in a level.
class LevelCompletedTextController : public Component {
  ENGINE_TYPE(LevelCompletedTextController, Component)

 public:
  std::string genericWinCondPhrase = "levelcompleted_wincond_phrase_generic";
  /// Of two phrases for one kind of goal the last counts; of two names, the first.
  std::vector<LevelCompletedPhraseByWinCondConfig> singleWinConditionPhraseConfig;
  std::vector<LevelCompletedNameByWinCondConfig> setNameForWinConditionGoalConfig;
  std::vector<LevelCompletedNameByTileTypeConfig> tilesNamesConfig;
  std::vector<LevelCompletedNameByPlayerKeyConfig> playerKeysNamesConfig;

  /// Empty without goals; a generic phrase for several, or for one that the tables cannot name.
  std::string GetText(const std::vector<Ref<AbstractWinCondition>>& winConditions) const;
  std::string GetPlayNameForPlayerKey(std::string_view playerKey) const;

 private:
  std::string PhraseFor(Ref<AbstractWinCondition> goal) const;
  std::string ItemNameKeyFor(Ref<AbstractWinCondition> goal) const;
};

}  // namespace quillmoor
