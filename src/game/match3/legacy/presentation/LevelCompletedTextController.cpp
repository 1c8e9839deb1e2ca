/*
 * Chooses the sentence that sums up a finished level from its list of goals. A single goal gets
 * the phrase its kind has in the tables, with an item name filled in where the phrase has a
 * placeholder. Several goals, or one goal whose phrase comes out empty, get the generic phrase.
 * Rows hold text keys, and a key is turned into text only after its row has been picked. Player
 * names are the exception: they come back as stored.
 */
#include "game/match3/legacy/presentation/LevelCompletedTextController.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/collect/DropWinConditions.h"
#include "game/match3/levels/goals/special/SequenceWinCondition.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

namespace {

using GoalType = LevelCompletedWinCondType;

// The drop test must come before the collect test. ItemNameKeyFor expects goals that are both a
// WinCollectTiles and of kind DROP, and in the other order these would count as COLLECT.
GoalType TypeOf(Ref<AbstractWinCondition> goal) {
  if (goal.Is<ZRDropWinCondition>()) return GoalType::DROP;
  if (goal.Is<WinCollectTiles>()) return GoalType::COLLECT;
  return goal.Is<SequenceWinCondition>() ? GoalType::SEQUENCE : GoalType::NONE;
}

// Keys are lowercased before the lookup, so the case used in the tables does not matter. An empty
// key gives empty text, which callers take as "nothing found".
std::string Translate(const std::string& key) {
  return key.empty() ? "" : Localization::Current()->Get(strings::ToLower(key));
}

template <class Row, class Key, class Wanted>
std::string FirstName(const std::vector<Row>& rows, Key Row::* key, const Wanted& wanted) {
  const auto row = std::ranges::find(rows, wanted, key);
  return row == rows.end() ? "" : row->name;
}

}  // namespace

ENGINE_DESCRIBE(LevelCompletedPhraseByWinCondConfig) { ENGINE_FIELDS(winCondType, phrase); }
ENGINE_DESCRIBE(LevelCompletedNameByWinCondConfig) { ENGINE_FIELDS(winCondType, name); }
ENGINE_DESCRIBE(LevelCompletedNameByTileTypeConfig) { ENGINE_FIELDS(tileType, name); }
ENGINE_DESCRIBE(LevelCompletedNameByPlayerKeyConfig) { ENGINE_FIELDS(playerKey, name); }
ENGINE_DESCRIBE(LevelCompletedTextController) {
  ENGINE_FIELDS(genericWinCondPhrase, singleWinConditionPhraseConfig,
                setNameForWinConditionGoalConfig, tilesNamesConfig, playerKeysNamesConfig);
}

std::string LevelCompletedTextController::GetText(
    const std::vector<Ref<AbstractWinCondition>>& winConditions) const {
  if (winConditions.empty()) return {};
  const std::string phrase = winConditions.size() == 1 ? PhraseFor(winConditions.front()) : "";
  return phrase.empty() ? Translate(genericWinCondPhrase) : phrase;
}

std::string LevelCompletedTextController::PhraseFor(Ref<AbstractWinCondition> goal) const {
  std::string key;
  for (const auto& row : singleWinConditionPhraseConfig) {
    // There is no break, so a later row for the same kind replaces an earlier one.
    if (row.winCondType == TypeOf(goal)) key = row.phrase;
  }
  const std::string phrase = Translate(key);
  // A phrase without a placeholder needs no item name. An empty phrase leaves here too.
  if (phrase.find('{') == std::string::npos) return phrase;
  const std::string item = Translate(ItemNameKeyFor(goal));
  // Without a name the whole phrase is dropped, so that GetText falls back to the generic one
  // instead of showing a gap.
  return item.empty() ? "" : Format(phrase, item);
}

std::string LevelCompletedTextController::ItemNameKeyFor(Ref<AbstractWinCondition> goal) const {
  const Ref<WinCollectTiles> collect = goal.As<WinCollectTiles>();
  if (!collect || collect->destroyTiles.empty()) return {};
  // Several tile types share one name, chosen by the kind of goal, not by the tiles.
  if (collect->destroyTiles.size() > 1)
    return FirstName(setNameForWinConditionGoalConfig,
                     &LevelCompletedNameByWinCondConfig::winCondType, TypeOf(goal));

  const int tileType = collect->destroyTiles.front()->tileType;
  const std::string key =
      FirstName(tilesNamesConfig, &LevelCompletedNameByTileTypeConfig::tileType, tileType);
  if (key.empty() || TypeOf(goal) != GoalType::DROP) return key;
  // A drop goal's key is made more specific: key "tile", tile name "Nut" and variant 2 give
  // "tile_Nut_2", which Translate looks up as "tile_nut_2".
  return fmt::format("{}_{}_{}", key, TileTypeAsset::Current()->GetNameByIndex(tileType),
                     ZRGame::Instance()->GetVariant(tileType));
}

std::string LevelCompletedTextController::GetPlayNameForPlayerKey(
    std::string_view playerKey) const {
  return FirstName(playerKeysNamesConfig, &LevelCompletedNameByPlayerKeyConfig::playerKey,
                   playerKey);
}

}  // namespace quillmoor
