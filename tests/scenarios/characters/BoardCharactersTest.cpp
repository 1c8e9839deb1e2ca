/*
 * Plays levels that have characters on the board and checks, through the action each character is
 * running, what it does and when. A test starts a level, looks its character up by name, then
 * makes moves or raises destruction events by hand and steps the game until the expected action is
 * current. Board cells travel through a character's LogicData as Vec2 with the column in x and the
 * row in y, so a test swaps the two to build a Cell. Event handlers capture the test's locals by
 * reference, so they are removed before the test ends.
 */
#include "engine/loop/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/typography/WorldText.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/ActionKinds.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterActions.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/AbstractAction.h"
#include "game/match3/characters/actions/character/MatchesListenerAction.h"
#include "game/match3/characters/actions/control/ActionsGroup.h"
#include "game/match3/characters/actions/control/WaitForBoardEventAction.h"
#include "game/match3/characters/actions/tiles/CollectTileAction.h"
#include "game/match3/characters/actions/tiles/IncrementValueTileAction.h"
#include "game/match3/characters/templates/CharacterTemplate.h"
#include "game/match3/characters/templates/DataStore.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/legacy/combining/VirtualTilesCombiner.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/levels/queries/CameraHelpers.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/ui/hud/counters/UICounter.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

// The helpers read the live scene on each call and keep nothing, so they can be polled from a
// StepUntil condition and see the frame just stepped.
class BoardCharactersTest : public LevelTest {
 protected:
  // The match is on characterName, and the first one found wins if two characters share it. Null
  // means there is no such character, so tests assert the result before they use it.
  static Ref<Character> Named(std::string_view name) {
    for (const auto& character : FindComponents<Character>()) {
      if (character->characterName == name) return character;
    }
    return nullptr;
  }
  // Gives the running action as its type, a colon and its actionName, such as
  // "ActionsGroup:Attack". An action without a name ends at the colon, as in
  // "MoveCharacterAction:". A null character, no runner or no current action gives an empty
  // string.
  static std::string Current(Ref<Character> character) {
    const auto runner = character ? character->Actions() : nullptr;
    const auto action = runner ? runner->CurrentAction() : nullptr;
    return action ? action->GetType().Name() + ":" + action->data->actionName : "";
  }
  // Inactive objects are searched too, so the counter is found even when the waiting action's
  // object is switched off. The character must not be null; a missing action or counter gives an
  // empty string.
  static std::string CounterText(Ref<Character> character) {
    const auto wait = character->GetComponentInChildren<WaitForBoardEventAction>(Inactive::Include);
    return wait && wait->GetUICounter() ? wait->GetUICounter()->text : "";
  }
  // The fallback is -9 on both axes, which no cell can have, so a missing entry fails a comparison
  // instead of passing for cell 0,0.
  static Vec2 Position(Ref<Character> character, const char* key) {
    return character->LogicData.GetOr(key).As<Vec2>(Vec2(-9));
  }
};

// The counter falls from 3 by one a move, and the third move sets off the walk and then the dig.
// Each is caught while it is the current action.
TEST_F(BoardCharactersTest, TheWalkerCountsDownThenWalksAndDigsInThreeWaves) {
  StartLevel("walker");
  const auto walker = Named("Walker");
  ASSERT_TRUE(walker);
  EXPECT_EQ(Position(walker, AbstractAction::boardPieceKey), Vec2(2, 3));
  EXPECT_EQ(Current(walker), "WaitForBoardEventAction:Idle");
  EXPECT_EQ(CounterText(walker), "3");
  PlayBestMove();
  EXPECT_EQ(CounterText(walker), "2");
  PlayBestMove();
  EXPECT_EQ(CounterText(walker), "1");

  // The test steps the game itself after this move, so that it can stop while the walk is still
  // under way.
  Level().MakeBestMove();
  StepUntil("the walk", [&] { return Current(walker) == "MoveCharacterAction:"; });
  // The data already holds the destination while the walk runs, and the cell left behind moves to
  // prevBoardPieceKey: from column 2 to column 4, both in row 3.
  EXPECT_EQ(Position(walker, AbstractAction::prevBoardPieceKey), Vec2(2, 3));
  EXPECT_EQ(Position(walker, AbstractAction::boardPieceKey), Vec2(4, 3));
  Game().Step(3);
  EXPECT_FALSE(Manager()->tileSwitchInput->IsInputEnabled());

  StepUntil("the dig", [&] { return Current(walker) == "ActionsGroup:Attack"; });
  // This fails only when input is off on a stable board. During the dig, input may be off just as
  // long as the board is unsettled.
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled() ||
              Manager()->logic->IsBoardStable() == false);
  const float start = Time::Now();
  std::vector<float> waves;  // When the mole's destructions came, one time a wave.
  const auto handler =
      Match3TurnDirector::OnAnyTileDestroyed.AddOwnerless([&](Ref<AbstractTile> tile) {
        // Tiles lost to matches or other causes in the same two seconds are left out, since they
        // would add waves of their own.
        if (!tile || tile->destroyedBy() != "Walker") return;
        const float at = Time::Now() - start;
        // A tile opens a new wave only if it comes more than 0.2 s after the first tile of the
        // last one. Tiles at 0.50, 0.55 and 0.60 make the single entry 0.50, and a tile at 1.00
        // opens the next.
        if (waves.empty() || at - waves.back() > 0.2f) waves.push_back(at);
      });
  Game().StepSeconds(2);
  // The handler uses waves and start, so it comes off before the ASSERT below, which can leave the
  // test at once.
  Match3TurnDirector::OnAnyTileDestroyed.Remove(handler);
  ASSERT_EQ(waves.size(), 3u);
  // The first wave comes half a second into the dig, not at its start, so the three fall at about
  // 0.5, 1.0 and 1.5 s.
  EXPECT_NEAR(waves[0], 0.5, 0.05);
  EXPECT_NEAR(waves[1] - waves[0], 0.5, 0.05);
  EXPECT_NEAR(waves[2] - waves[1], 0.5, 0.05);
}

// The heron's call becomes current while the pieces are still moving, but it takes effect only
// later, which shows as the walker going into its attack without waiting for its own counter.
TEST_F(BoardCharactersTest, AChangeOfStateWaitsForAStableBoardAndNobodyActsAfterAWin) {
  StartLevel("walker-and-heron");
  const auto walker = Named("Walker");
  const auto heron = Named("Caller");
  ASSERT_TRUE(walker && heron);
  PlayBestMove();
  Level().MakeBestMove();
  StepUntil("the heron's call", [&] { return Current(heron) == "ChangeStateAction:"; });
  EXPECT_FALSE(Manager()->logic->IsBoardStable());
  // The action has started but has written nothing yet. An entry here on an unstable board would
  // mean that it did not wait.
  EXPECT_TRUE(heron->LogicData.GetOr(AbstractAction::changeStateKey).IsEmpty());
  StepUntil("the mole's attack", [&] { return Current(walker) == "ActionsGroup:Attack"; });
  EXPECT_EQ(heron->LogicData.GetOr(AbstractAction::changeStateKey).As<std::string>(),
            "Walker-Attack");
  Level().WaitForStableBoard();

  Level().Play();
  Game().Step(2);
  // With the level played out, the characters have no runner left at all, which is stronger than
  // having a runner with no current action.
  EXPECT_FALSE(walker->Actions());
  EXPECT_FALSE(heron->Actions());
}

// The collector takes ten red tiles, throws a bomb and collects again. The lose condition is
// locked from the throw until the next collection starts.
TEST_F(BoardCharactersTest, TheCollectorCountsItsTilesAndHoldsTheLevelWhileItThrows) {
  StartLevel("collector");
  const auto magpie = Named("Collector");
  ASSERT_TRUE(magpie);
  const auto collect = magpie->GetComponentInChildren<CollectTileAction>(Inactive::Include);
  ASSERT_TRUE(collect && collect->GetUICounter());
  EXPECT_EQ(collect->GetUICounter()->text, "0/10");
  EXPECT_FALSE(Manager()->LoseCondition()->IsLocked());

  // Twelve red tiles at once: one collection, and two carried over.
  const auto red = [] {
    // The arguments are the type, 0, and the colour, 1, which is red.
    const auto tile = Manager()->BoardRenderer()->SpawnSpecificTile(0, 1);
    return tile;
  };
  // These tiles are never set on a board piece; only the event makes them count. It is raised
  // before Destroy so that listeners still get a live tile.
  for (int i = 0; i < 12; ++i) {
    const auto tile = red();
    Match3TurnDirector::OnAnyTileDestroyed(tile);
    Destroy(tile->sceneObject);
  }
  StepUntil("the throw", [&] { return Current(magpie) != "CollectTileAction:Collect"; });
  // Ten of the twelve are spent, and the 2 left over are already stored while the throw runs. The
  // counter is checked for them once collecting resumes, as "2/10".
  EXPECT_EQ(collect->data.As<CollectTileActionData>()->destroyData->current, 2);
  EXPECT_TRUE(Manager()->LoseCondition()->IsLocked());
  StepUntil("the next collection", [&] { return Current(magpie) == "CollectTileAction:Collect"; });
  EXPECT_FALSE(Manager()->LoseCondition()->IsLocked());
  EXPECT_EQ(collect->GetUICounter()->text, "2/10");
  // The bomb it threw lies where it looked.
  const Vec2 target = Position(magpie, AbstractAction::boardPieceKey);
  // The stored position is x for the column and y for the row, while a Cell takes the row first.
  const auto bomb = TileAt({static_cast<int>(target.y), static_cast<int>(target.x)});
  ASSERT_TRUE(bomb);
  EXPECT_EQ(bomb->tileType, 1);
}

// Running out of moves is held back by the lock even on a settled board, and the loss comes
// through once the lock is released.
TEST_F(BoardCharactersTest, TheLastMoveSpentWhileTheCollectorThrowsLosesOnlyOnceItCollectsAgain) {
  StartLevel("collector");
  const auto magpie = Named("Collector");
  ASSERT_TRUE(magpie);
  const auto moves = Manager()->LoseCondition().As<LoseMoves>();
  ASSERT_TRUE(moves);
  // With a single move left, the one made during the throw is certain to bring the count to zero.
  moves->SetRemainingMoves(1);
  bool lost = false;
  const auto onLoss = Match3Logic::OnLoseGame.AddOwnerless([&] { lost = true; });

  // Exactly ten tiles fill the collector with nothing left over, so it goes from this throw back
  // to an empty collection.
  for (int i = 0; i < 10; ++i) {
    const auto tile = Manager()->BoardRenderer()->SpawnSpecificTile(0, 1);
    Match3TurnDirector::OnAnyTileDestroyed(tile);
    Destroy(tile->sceneObject);
  }
  StepUntil("the throw", [&] { return Current(magpie) != "CollectTileAction:Collect"; });
  ASSERT_TRUE(Manager()->LoseCondition()->IsLocked()) << "its ten are in, and it throws";
  Level().MakeBestMove();
  // Both conditions for a loss are brought about first, no moves left and a stable board, so that
  // the lock is the only thing still holding it back.
  ASSERT_TRUE(Game().StepUntil([&] { return moves->remainingMoves() == 0; }, 5));
  ASSERT_TRUE(Game().StepUntil([] { return Manager()->logic->IsBoardStable(); }, 5));
  ASSERT_TRUE(Manager()->LoseCondition()->IsLocked());
  // The board is given some frames in which a loss could be raised. Checking at once could pass
  // just because nothing had run yet.
  Game().StepSeconds(0.2);
  EXPECT_FALSE(lost) << "not on a settled board while the magpie throws";
  StepUntil("the next collection", [&] { return Current(magpie) == "CollectTileAction:Collect"; });
  StepUntil("the loss", [&] { return lost; });
  EXPECT_FALSE(Manager()->LoseCondition()->IsLocked());
  Match3Logic::OnLoseGame.Remove(onLoss);
}

// The target is changed while the bomb is in flight, so the bomb has to deal with what is on the
// cell when it lands and not with what was there when it was thrown.
TEST_F(BoardCharactersTest, TheCollectorsBombCombinesWithALineClearItLandsOn) {
  StartLevel("collector");
  const auto magpie = Named("Collector");
  ASSERT_TRUE(magpie);
  std::vector<std::pair<int, int>> combined;
  const auto onCombined = TriggerTile::OnTriggerTilesCombined.AddOwnerless(
      [&](int first, int second) { combined.emplace_back(first, second); });
  for (int i = 0; i < 10; ++i) {
    const auto tile = Manager()->BoardRenderer()->SpawnSpecificTile(0, 1);
    Match3TurnDirector::OnAnyTileDestroyed(tile);
    Destroy(tile->sceneObject);
  }
  // The bomb is in the air: the piece it was thrown at becomes a line clear before it lands.
  StepUntil("the throw", [&] { return Current(magpie).starts_with("SpawnTileOnBoardAction"); });
  // The target cell is already in the data during the flight, which lets the test change the piece
  // before the bomb arrives.
  const Vec2 target = Position(magpie, AbstractAction::boardPieceKey);
  const Cell cell{static_cast<int>(target.y), static_cast<int>(target.x)};
  const auto piece = Manager()->gameBoard()->Item(cell);
  // The old tile is destroyed and detached before the line clear is set, so the piece holds one
  // tile. The new tile is kept in line to check later that it is gone.
  Destroy(piece->Tile()->sceneObject);
  piece->RemoveTile();
  const Ref<AbstractTile> line =
      Manager()->BoardRenderer()->SpawnSpecificTileAt(cell, TileTypeAsset::DIRECTIONAL_HOR, 2);
  piece->SetTile(line);
  StepUntil("the next collection", [&] { return Current(magpie) == "CollectTileAction:Collect"; });
  Level().WaitForStableBoard();
  TriggerTile::OnTriggerTilesCombined.Remove(onCombined);

  // The two went off together, and no bomb is left.
  EXPECT_NE(piece->Tile(), line);
  ASSERT_EQ(combined.size(), 1u);
  // Ordering both pairs with minmax accepts the bomb and the line clear in either order, as the
  // event's argument order does not matter here.
  EXPECT_EQ(std::minmax(combined.front().first, combined.front().second),
            std::minmax(1, int{TileTypeAsset::DIRECTIONAL_HOR}));
  // A bomb that had merely replaced the line clear would still be lying on the board, so the whole
  // board is searched for type 1.
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
    EXPECT_NE(tile->tileType, 1) << "a bomb is left at " << tile->BoardPiece()->BoardPosition.row
                                 << "," << tile->BoardPiece()->BoardPosition.col;
  }
}

// Calls the combiner directly, without a character, and checks its result for refused pairs and
// then for one accepted pair.
TEST_F(BoardCharactersTest, ADroppedSpecialCombinesOnlyWithASpecialAndOnlyWhenItIsOne) {
  StartLevel("collector");
  const Cell cell{4, 3};
  const auto piece = Manager()->gameBoard()->Item(cell);
  // Puts a tile of the given type on the one cell under test and returns it, so that the caller
  // can compare it with what the cell holds after a combination. The piece must hold a tile when
  // this is called, as the old one is destroyed without a check.
  const auto place = [&](int tileType) {
    Destroy(piece->Tile()->sceneObject);
    piece->RemoveTile();
    const Ref<AbstractTile> tile =
        Manager()->BoardRenderer()->SpawnSpecificTileAt(cell, tileType, 1);
    piece->SetTile(tile);
    Game().StepSeconds(0.3);
    return tile;
  };
  // A plain piece, or a kind that is no special to drop, leaves the cell as it was.
  const std::tuple<int, int> refused[] = {
      {TileTypeAsset::NORMAL, TileTypeAsset::BOMB},
      {TileTypeAsset::BOMB, TileTypeAsset::NORMAL},
      {TileTypeAsset::BOMB, TileTypeAsset::TIMEBOMB},
  };
  // A refusal must have no side effects: it returns false, the same tile stays on the piece, and
  // that tile is not on its way out.
  for (const auto& [standing, dropped] : refused) {
    const auto tile = place(standing);
    EXPECT_FALSE(VirtualTilesCombiner::CombineWithVirtualTile(piece, dropped, 2));
    EXPECT_EQ(piece->Tile(), tile);
    EXPECT_FALSE(tile->isDestroying);
  }
  // A bomb on a bomb leaves a time bomb on the cell as they go off together.
  const auto bomb = place(TileTypeAsset::BOMB);
  EXPECT_TRUE(VirtualTilesCombiner::CombineWithVirtualTile(piece, TileTypeAsset::BOMB, 2));
  const auto left = piece->Tile();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->tileType, TileTypeAsset::TIMEBOMB);
  // The standing bomb gets a partner of the dropped kind although no such tile was ever on the
  // board, and it counts as the one tapped first, as if the player had swapped the two.
  EXPECT_EQ(bomb->theOtherTileSwitched->tileType, TileTypeAsset::BOMB);
  EXPECT_TRUE(bomb->wasTappedFirst);
  Level().WaitForStableBoard();
}

// The toad covers four cells with auxiliary tiles. Three hits use it up, and the lose condition
// stays locked until it has left and its cells hold ordinary tiles again.
TEST_F(BoardCharactersTest, TheTargetCountsAHitForEachMatchBesideItAndFreesItsCells) {
  StartLevel("hit-target");
  const auto toad = Named("HitTarget");
  ASSERT_TRUE(toad);
  StepUntil("the toad's listening",
            [&] { return Current(toad) == "MatchesListenerAction:Listen"; });
  const auto listener = toad->GetComponentInChildren<MatchesListenerAction>(Inactive::Include);
  ASSERT_TRUE(listener);
  EXPECT_TRUE(listener->CanReceiveHits());
  for (const Cell cell : {Cell{3, 3}, Cell{4, 4}})
    EXPECT_TRUE(TileAt(cell).Is<CharacterAuxiliarTile>());
  // The hits are forced one after another, so no matches have to be arranged. The third is the
  // last it can take.
  for (int i = 0; i < 3; ++i) listener->ForceReceiveHit();
  EXPECT_FALSE(listener->CanReceiveHits());
  EXPECT_TRUE(Manager()->LoseCondition()->IsLocked());
  PlayBestMove();  // The cells go free at the next stable board.
  // The reference turns null when the character is destroyed, so the captured handle itself shows
  // when the toad has gone.
  StepUntil("the toad's leaving", [&] { return !toad; });
  Level().WaitForStableBoard();
  for (const Cell cell : {Cell{3, 3}, Cell{3, 4}, Cell{4, 3}, Cell{4, 4}}) {
    // An empty cell would also not be an auxiliary tile, so the test first makes sure that
    // something has filled it.
    ASSERT_TRUE(TileAt(cell));
    EXPECT_FALSE(TileAt(cell).Is<CharacterAuxiliarTile>());
  }
  EXPECT_FALSE(Manager()->LoseCondition()->IsLocked());
}

// A raised tile is worth 3. The next move takes it to 2, and the one after removes the tag but
// leaves the tile's value at 2.
TEST_F(BoardCharactersTest, ARaisedTileCountsMoreAndItsTagFadesMoveByMove) {
  StartLevel("raiser");
  // The firefly stands in front of the board, on a layer with its own camera.
  const auto firefly = Named("Raiser");
  ASSERT_TRUE(firefly && firefly->Animator());
  const int front = firefly->Animator()->sceneObject->Layer();
  EXPECT_EQ(Layers::Name(front), "BoardTile Front");
  const auto body = firefly->Animator()->GetComponentInChildren<SpriteRenderer>();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->sceneObject->Layer(), front);
  const auto camera = CameraHelpers::GetCameraLayer(front);
  ASSERT_TRUE(camera);
  EXPECT_NE(camera, Manager()->gameCamera);
  // The layer has to be in one camera's mask and missing from the other's; in both, the firefly
  // would be drawn twice.
  EXPECT_TRUE(camera->cullingMask.Contains(front));
  EXPECT_FALSE(Manager()->gameCamera->cullingMask.Contains(front));
  for (int i = 0; i < 3; ++i) PlayBestMove();
  std::vector<Ref<TileIncremented>> tags;
  StepUntil("the sparks", [&] {
    tags = FindComponents<TileIncremented>();
    // The sparks may land on different frames, so the test waits until three tags exist before it
    // reads any of them.
    return tags.size() >= 3;
  });
  Level().WaitForStableBoard();
  const auto tag = FindComponents<TileIncremented>().front();
  const auto tile = tag->ownerTile;
  EXPECT_EQ(tag->TileAmmountValue(), 3);
  EXPECT_EQ(tile->TileValue, 3);
  EXPECT_EQ(tag->textMeshPro->GetText(), "x3");

  // Taken on its own, the raised tile counts its value towards the red goal.
  const auto goals = FindComponents<WinCollectTiles>();
  ASSERT_EQ(goals.size(), 1u);
  const auto goal = goals.front();
  const auto red = goal->destroyTiles.front();
  const int before = red->current;
  // The tile must have survived the settling and share the goal's colour, or destroying it would
  // say nothing about the goal.
  ASSERT_TRUE(tile && tile->tileColor == red->tileColor);
  tile->ForceTileDestroy();
  StepUntil("the flight to the goal", [&] { return red->current != before; });
  // The wait above ends at the first change, so two more seconds let the rest of the count come
  // in. From 5 the goal must end at 8, even if it passes through 6.
  Game().StepSeconds(2);
  EXPECT_EQ(red->current, before + 3);
  Level().WaitForStableBoard();

  PlayBestMove();
  std::vector<Ref<AbstractTile>> survivors;
  // Tiles matched by the move took their tags with them, so only those still standing are checked,
  // and they are kept for the next step.
  for (const auto& left : FindComponents<TileIncremented>()) {
    EXPECT_EQ(left->textMeshPro->GetText(), "x2");
    EXPECT_EQ(left->ownerTile->TileValue, 2);
    survivors.push_back(left->ownerTile);
  }
  // With no survivors the loop above would have checked nothing and still passed.
  ASSERT_FALSE(survivors.empty()) << "a raised tile should outlast one move";
  PlayBestMove();
  EXPECT_TRUE(FindComponents<TileIncremented>().empty());
  for (const auto& kept : survivors) {
    // Tiles destroyed by the second move are null by now and are skipped.
    if (kept) EXPECT_EQ(kept->TileValue, 2);
  }
}

// Checks the character scripts as data: each serialized action must become a record, and together
// they must cover the expected number of kinds.
TEST_F(BoardCharactersTest, TheGamesScriptsReadWholeAndUseEveryKindOfAction) {
  StartLevel("walker");
  auto list =
      DataStore::Load<CharacterTemplateList>("Assets/Data/Resources/CharacterTemplates.json");
  ASSERT_TRUE(list);
  list->DeserializeList();
  std::set<std::string> kinds;
  for (const CharacterTemplate& script : list->templates) {
    // A serialized action that yields no record makes the two sizes differ, and the script's name
    // is printed to find it.
    EXPECT_EQ(script.actions.size(), script.actionsSerialized.Size()) << script.name;
    for (const auto& record : script.actions) kinds.insert(ActionKinds::KindOf(*record));
    // Groups bring their children's kinds.
    for (const auto& record : script.actions) {
      // One level of grouping is opened. A group inside a group adds its own kind but not those of
      // its children.
      if (const auto group = record.As<ActionsGroupData>()) {
        for (const auto& child : group->actionsDatas) kinds.insert(ActionKinds::KindOf(*child));
      }
    }
  }
  // The set holds each kind once, however many scripts use it. The number has to change whenever
  // the scripts start using a new kind or drop the last use of one.
  EXPECT_EQ(kinds.size(), 22u);
}

}  // namespace
