/*
 * Checks both directions of the per-map level modifiers: config JSON is read into entries and
 * applied to a level, and a level is read back into entries. Modifiers are looked up first by map
 * name and then by level number. Two-board levels show that whatever an entry does not name keeps
 * its value.
 */
#include "game/config/global/GlobalConfig.h"
#include "game/config/modifiers/LevelModifiers.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/goals/collect/CollectSerializers.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using LevelModifiersTest = EngineTest;

/// Two boards, each with a collect goal of one entry; the first with a move limit.
Shared<LevelInfo> TwoBoardLevel() {
  const auto level = MakeShared<LevelInfo>();
  for (int index = 0; index < 2; ++index) {
    BoardInfo& board = level->boards.emplace_back();
    board.spawnRules.resize(1);
    const auto collect = MakeShared<WinCollectSerializer>();
    // The last argument is the number required. It is 9 so that it cannot be confused with the 5
    // used when a board entry gives no amount.
    collect->destroyTiles.push_back(MakeShared<DestroyTilesPair>(0, false, true, 2, 9));
    board.WinConditions["Pelvar.Quillmoor.MatchGame.WinCollectSerializer"] = collect;
  }
  const auto moves = MakeShared<LoseMovesSerializer>();
  moves->startMoves = 20;
  level->boards[0].LoseConditions["Pelvar.Quillmoor.MatchGame.LoseMovesSerializer"] = moves;
  return level;
}

// The reference points into the level, which must outlive it. A missing board, goal or tile entry
// throws instead of reading past the end.
const DestroyTilesPair& GoalOf(const LevelInfo& level, int board) {
  return *level.boards.at(board).WinConditionsOf<WinCollectSerializer>().at(0)->destroyTiles.at(0);
}

TEST_F(LevelModifiersTest, EachKindChangesOnlyWhatItNames) {
  GlobalConfig config;
  // Keys such as "Level3" are looked up later by the bare number 3. The spelling "levelTunning" is
  // part of the data format and has to be kept.
  config.Read(Json::Parse(R"({"levelModifiers": {"Primary": {
    "levelReplacement": {"Level3": {"mapName": "Other", "levelIndex": 7}},
    "levelTunning": {"Level3": {"startMoves": 25}},
    "levelCharacters": {"Level3": {"levelCharacterInfos": [{"characterName": "Clover", "charge": 14}],
                                   "recommendedLevelCharacterName": "Clover"}},
    "boards": {"Level3": [{"winCollect": [{"tileType": 4, "tileColor": 1}]}]}}}})"));
  const auto modifiers = config.levelModifiers->GetModifiersForMap("Primary");
  ASSERT_TRUE(modifiers);
  EXPECT_FALSE(config.levelModifiers->GetModifiersForMap("Other"));
  EXPECT_EQ(modifiers->GetModifier<LevelReplacementData>(3)->levelIndex, 7);

  const auto level = TwoBoardLevel();
  // A level without an entry is passed over quietly, so callers need not check first.
  modifiers->ApplyModifiersToLevel(4, level);  // No entry for level 4.
  EXPECT_EQ(level->LoseMovesSerializer()->startMoves, 20);

  modifiers->ApplyModifiersToLevel(3, level);
  EXPECT_EQ(level->LoseMovesSerializer()->startMoves, 25);
  EXPECT_EQ(level->recommendedLevelCharacterName, "Clover");
  ASSERT_EQ(level->levelCharacterInfos.size(), 1u);
  EXPECT_EQ(level->levelCharacterInfos[0]->charge, 14);
  // One board record changes the first board's goal only, asking 5 where it says nothing.
  EXPECT_EQ(GoalOf(*level, 0).tileType, 4);
  EXPECT_EQ(GoalOf(*level, 0).numberRequired, 5);
  EXPECT_EQ(GoalOf(*level, 1).numberRequired, 9);
  EXPECT_EQ(level->boards[0].spawnRules.size(), 1u);  // Given no spawn rules, it keeps its own.
}

TEST_F(LevelModifiersTest, AuthoringReadsALevelBackIntoEntries) {
  LevelModifiersData modifiers;
  modifiers.ParseLevelData(8, *TwoBoardLevel());
  EXPECT_EQ(modifiers.GetModifier<LevelTunningData>(8)->startMoves, 20);
  EXPECT_EQ(modifiers.GetModifier<BoardsModifierWrapper>(8)->boards.size(), 2u);
  // A level's contents say nothing about being replaced by another level, so authoring creates no
  // replacement entry.
  EXPECT_FALSE(modifiers.levelReplacements.ContainsModifier(8));
  // Reading the same level number twice throws instead of overwriting the entries already made.
  EXPECT_THROW(modifiers.ParseLevelData(8, *TwoBoardLevel()), std::logic_error);
}

}  // namespace
}  // namespace quillmoor
