/*
 * Reads level documents from JSON text and checks what comes of them: the parsed data, the scene
 * built from it, or the error. Document() lays a test's changes over a small valid board,
 * WithCondition() puts a win or lose condition into it, and Build() takes the result through
 * parsing, template loading and construction. Tests of the data alone stop after parsing, while
 * those of controllers, cells and tiles look up components in the built level.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Codec.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/goals/collect/CollectSerializers.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/levels/queries/GoalSummaries.h"
#include "game/match3/levels/spawners/SpecificTileSpawnerController.h"
#include "game/match3/matching/spawning/TileDespawnerBehaviour.h"
#include "game/match3/obstacles/portals/PortalBehavior.h"
#include "game/match3/specials/crystal/ManualTargetForMagnet.h"
#include "game/match3/tiles/AbstractTile.h"
#include "support/EngineTest.h"

using namespace quillmoor;

namespace {

/// A board of two spawner cells, with `changes` laid over it.
std::string Document(std::string_view changes = "{}") {
  Json board = Json::Parse(R"({"NumRows": 1, "NumCols": 2,
    "BoardPiecePrefabNames": ["ZRNormalBoardPiece"], "TilePrefabNames": ["ZRTile_Normal", "ZRTile_Random"],
    "Cells": [
      {"BoardPiece": {"Id": "ZRNormalBoardPiece"}, "Tile": {"Id": "ZRTile_Random"}, "Spawner": {"Id": "S"}},
      {"BoardPiece": {"Id": "ZRNormalBoardPiece"}, "Tile": {"Id": "ZRTile_Empty"}, "Spawner": {"Id": "S"}}]})");
  const Json overlay = Json::Parse(changes);
  // The overlay replaces whole top-level keys and merges nothing below them. A change to "Cells"
  // therefore has to give every cell in full, and a change to "NumRows" alone leaves the two cells
  // as they are.
  for (const auto& [key, value] : overlay.Members()) board.Set(key, value);
  return Json::Object({{"boards", Json::Array({board})}}).Dump();
}

std::string WithCondition(std::string_view container, std::string_view serializer,
                          std::string_view payload) {
  // A condition is held in the board as a string that itself contains JSON, keyed by the
  // serializer's full name. The doubled braces are literal ones for fmt, and the Dump below
  // escapes the inner quotes.
  const std::string text =
      fmt::format(R"({{"Pelvar.Quillmoor.MatchGame.{}": {}}})", serializer, payload);
  return Document(Json::Object({{container, text}}).Dump());
}

class LevelDocumentTest : public EngineTest {
 protected:
  static Ref<SceneObject> Build(const std::string& document) {
    const Shared<LevelInfo> level = LevelInfo::CreateLevelFromString(document);
    const Task<TemplateMap> templates = level->GetRequiredPrefabsAsync();
    // The templates load over several frames, so the engine has to be stepped until the task is
    // done; only then can its result be used for building.
    StepUntil([&] { return templates.IsDone(); });
    return level->ToGameObject("Level", templates.Result());
  }
};

TEST_F(LevelDocumentTest, AbsentNullAndUnknownKeysLeaveTheDefaults) {
  const auto level =
      LevelInfo::CreateLevelFromString(R"({"layoutPrefab": null, "boards": null, "mood": 3})");
  EXPECT_TRUE(level->boards.empty());
  EXPECT_EQ(level->roundConfig, "RegularRound");
}

TEST_F(LevelDocumentTest, MalformedDocumentsAreRefused) {
  // Each text breaks one thing: unfinished JSON, an array at the top, a word for a number, an
  // unknown serializer, a lose condition among the win conditions, an empty payload, and a number
  // written as a string.
  for (const std::string& text :
       {std::string("{"), std::string("[]"), Document(R"({"NumRows": "one"})"),
        WithCondition("WinConditions", "WinEverything", "{}"),
        WithCondition("WinConditions", "LoseMovesSerializer", R"({"startMoves": 3})"),
        WithCondition("WinConditions", "WinCollectSerializer", "{}"),
        WithCondition("WinConditions", "WinCollectQuiltsSerializer", R"({"quiltsToCollect": "4"})"),
        WithCondition("LoseConditions", "LoseMovesSerializer", "{}")}) {
    EXPECT_THROW(LevelInfo::CreateLevelFromString(text), JsonError) << text;
  }
}

TEST_F(LevelDocumentTest, ConditionsSurviveBeingWrittenAndReadAgain) {
  // The first entry gives only "number", which then serves as the required amount of 7. The second
  // gives both, and "numberRequired" wins with 3 over 9. Going through ToJson and back shows that
  // writing keeps these values too.
  const auto level = LevelInfo::CreateLevelFromString(WithCondition(
      "WinConditions", "WinCollectSerializer",
      R"({"destroyTiles": [{"number": 7, "isByColor": true, "tileColor": 2}, {"numberRequired": 3, "number": 9}]})"));
  const auto again = LevelInfo::CreateLevelFromString(ToJson(*level).Dump());
  const DestroyTilesList entries =
      again->boards.at(0).WinConditionsOf<WinCollectSerializer>().at(0)->destroyTiles;
  EXPECT_EQ(entries.at(0)->numberRequired, 7);
  EXPECT_EQ(entries.at(0)->tileColor, 2);
  EXPECT_EQ(entries.at(1)->numberRequired, 3);
}

TEST_F(LevelDocumentTest, EnablingASpawnersRulesDropsThoseReadBefore) {
  const auto rulesOf = [](const char* text) {
    return FromJson<SpawnerInfo>(Json::Parse(text)).TileSpawnRules.size();
  };
  // Keys take effect in the order they are written. Switching the rules on empties the list, so a
  // rule read afterwards stays and one read before is lost.
  EXPECT_EQ(rulesOf(R"({"EnableTileSpawnRule": true, "TileSpawnRules": [{}]})"), 1);
  EXPECT_EQ(rulesOf(R"({"TileSpawnRules": [{}], "EnableTileSpawnRule": true})"), 0);
}

TEST_F(LevelDocumentTest, ABoardThatCannotBeBuiltSaysWhyAndLeavesNothingBehind) {
  // Two rows of two columns would need four cells, but the board has two. In the last case "Col"
  // is absent and counts as 0, hence [5,0] in the message.
  const std::pair<const char*, const char*> faults[] = {
      {R"({"NumRows": 2})", "2 cells do not fill 2 rows of 2"},
      {R"({"BoardPiecePrefabNames": ["../ZRNormalBoardPiece"]})", "cell [0,0] needs the templates"},
      {R"({"Controllers": [{"Id": "ZRSpawnerController", "DeSpawners": [{"Row": 5}]}]})",
       "cell [5,0] is not on the board"}};
  for (const auto& [changes, reason] : faults) {
    ExpectError(reason);
    EXPECT_FALSE(Build(Document(changes))) << changes;
    // No half-built board may stay in the scene, where it would also spoil this check for the next
    // fault.
    EXPECT_FALSE(FindComponent<Board>());
  }
}

TEST_F(LevelDocumentTest, ASpawnerControllerUsesOnlyItsCellsAndAnUnknownOneIsIgnored) {
  const auto level = Build(Document(R"({"Controllers": [{"Id": "Weather"},
    {"Id": "ZRSpawnerController", "Spawners": [{"Col": 1}], "DeSpawners": [{"Col": 1}], "MaxTilesOnBoard": 4,
     "minTilesOnBoard": 3, "SpawnRule": {"ruleEntries": [{"tileToSpawn": "ZRTile_Normal;2;0"}, {"tileToSpawn": "Nothing;1;0"}]}}]})"));
  const auto controller = level->GetComponentInChildren<SpecificTileSpawnerController>();
  // The controller lists only column 1, and the absent row counts as 0, so it uses [0,1] and has
  // to ignore the other spawner at [0,0].
  ASSERT_EQ(controller->spawnersToIgnore.size(), 1);
  EXPECT_EQ(controller->spawnersToIgnore[0].As<Component>()->Name(), "[0,0] ZRNormalBoardPiece");
  EXPECT_EQ(level->GetComponentInChildren<DropTileDespawnerBehaviour>()->Name(),
            "[0,1] ZRNormalBoardPiece");
  // The entry for "Nothing" names no tile of this board and is dropped; in the one that stays, the
  // second field of "ZRTile_Normal;2;0" is the colour.
  ASSERT_EQ(controller->spawnRule->ruleEntries.size(), 1);
  EXPECT_EQ(controller->spawnRule->ruleEntries[0]->color, 2);
  EXPECT_EQ(controller->NumLeftToSpawn(0), 3) << "the minimum wins over the total of 1";
  // At most 4 tiles may be on the board, so with 3 there one slot is left.
  EXPECT_EQ(controller->NumSpawnSlotsOnBoard(3), 1);
}

TEST_F(LevelDocumentTest, PropertiesSetMembersAndAddBehaviours) {
  // Properties are applied in order, and a later one overwrites an earlier one: "tileColor"
  // becomes 1 and then 3, the latter read from a string. A name that matches no member is passed
  // over without stopping the build. "ValueType" may be a word or a number.
  const auto level = Build(Document(R"({"NumCols": 1, "Cells": [{
    "BoardPiece": {"Id": "ZRNormalBoardPiece", "Properties": {"Properties": [
      {"Name": "gravityDirection", "ValueType": "GRAVITY", "RawValue": "Left"},
      {"Name": "noSuchMember", "ValueType": "BOOL", "RawValue": true},
      {"Name": "Portal", "ValueType": 7, "RawValue": {"connectedRow": 4}},
      {"Name": "Behaviors", "ValueType": 8, "RawValue": {"behaviorsPropertyMap": {"Fog": {"Name": "Fog"}}}}]}},
    "Tile": {"Id": "ZRTile_Normal", "Properties": {"Properties": [
      {"Name": "tileColor", "ValueType": "COLOR", "RawValue": 1},
      {"Name": "tileColor", "ValueType": "INTEGER", "RawValue": "3"},
      {"Name": "NumLayers", "ValueType": "INTEGER", "RawValue": 2},
      {"Name": "IsMagnetPriority", "ValueType": "MAGNETPRIORITY", "RawValue": true}]}}}]})"));
  const auto piece = level->GetComponentInChildren<Match3BoardPiece>();
  EXPECT_EQ(piece->gravityDirection, TileGravityDirection::Left);
  EXPECT_EQ(piece->GetComponent<PortalBehavior>()->connectedRow, 4);
  // The payload sets only "connectedRow", so the other members of the added behaviour keep their
  // defaults.
  EXPECT_EQ(piece->GetComponent<PortalBehavior>()->speedDampening, 0.5f);
  EXPECT_TRUE(piece->GetComponent<FogBoardPieceBehavior>());
  EXPECT_EQ(piece->Tile()->tileColor, 3);
  EXPECT_TRUE(piece->Tile()->GetComponent<ManualTargetForMagnet>()->UseTileLayer);
}

TEST_F(LevelDocumentTest, ObstacleGoalsAreCountedFromTheBoards) {
  const auto level = LevelInfo::CreateLevelFromString(Document(R"({
    "Controllers": [{"Panels": [{"Lives": 3}, {"Lives": 2}], "Monoliths": [{"columnOrigin": 1}]}],
    "WinConditions": "{\"Pelvar.Quillmoor.MatchGame.WinCollectApplesSerializer\": 0, \"Pelvar.Quillmoor.MatchGame.WinSpreadCarpetEveryPiece\": 0}"})"));
  // The same board twice doubles each count. The panels give 3 + 2 = 5 lives a board, so 10; the
  // carpet needs the two cells less the one under the monolith, so 1 a board and 2 in all.
  level->boards.push_back(level->boards.front());
  const std::vector<QuantitySprite> pictures = GoalSummaries::GetLevelGoalQuantitySprites(level);
  ASSERT_EQ(pictures.size(), 2);
  EXPECT_EQ(pictures[0].quantity, 10);
  EXPECT_EQ(pictures[1].quantity, 2) << "a monolith's cell needs no carpet";
}

TEST_F(LevelDocumentTest, AMissingLevelFailsItsLoad) {
  // The failure is carried by the returned task instead of being thrown, and it is there without
  // stepping a frame.
  EXPECT_TRUE(Utils::LoadLevelFile("../nowhere").IsFaulted());
}

}  // namespace
