/*
 * Plays actor levels as a player's matches would drive them: a test starts a level, finds the
 * behaviour, waits for its counter panel, feeds tiles of one colour into the counter and steps the
 * game until currentActionsExecuted shows that the act is over. The panel has to exist before Feed
 * is called, since Feed goes straight through it to the sender. Effects are mostly read after
 * WaitForStableBoard, because tiles still falling would change the counts. The last test leaves
 * acts out and calls a target selector directly, changing its settings between calls.
 */
#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/controllers/CollectTilesActionController.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/actors/veltrin/actors/SelectTargetsBaseBehaviourActor.h"
#include "game/match3/actors/veltrin/actors/ThrowFakeTileAtBaseBehaviourActor.h"
#include "game/match3/actors/veltrin/animations/SaelScrapsAnimationsBaseBehaviourActor.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/pieces/SpecialBoardPieces.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/DropWinConditions.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "scenarios/actors/ActorLevelTest.h"

using namespace quillmoor;

namespace {

constexpr int kRed = 1;
// It has the same value as kRed, but this one is compared with tileType and kRed with tileColor,
// so the two cannot stand in for each other.
constexpr int kBomb = 1;

class ComposedActorsTest : public ActorLevelTest {
 protected:
  /// The composed actor whose template has that name.
  static Ref<VeltrinBaseBehaviour> Actor(std::string_view name) {
    // Inactive objects are searched too. The name is looked up on the parent of the behaviour's
    // own object and compared as a prefix, so a name with something appended still matches, and
    // the first match is returned.
    for (const auto& behaviour : FindComponents<VeltrinBaseBehaviour>(Inactive::Include)) {
      const auto root = behaviour->transform->Parent();
      if (root && root->Name().starts_with(name)) return behaviour;
    }
    return nullptr;
  }

  /// Sends pieces of a colour with the given values into the actor's counter, as a match would.
  void Feed(Ref<UICounterPanel> panel, const std::vector<int>& values, int color = kRed) {
    auto sender = panel->GetSendSpecificTileToUI();
    // A failing ASSERT returns from Feed alone; the calling test carries on with its next line.
    ASSERT_TRUE(sender);
    size_t next = 0;
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
      if (next == values.size()) break;
      // Empty cells, special tiles and other colours are passed over, so the values go to plain
      // pieces of the colour in board order.
      if (!tile || tile->tileType != 0 || tile->tileColor != color) continue;
      // The value is written before the tile is sent, so the counter grows by the given amounts
      // and not by one per tile: {2, 2, 3} sends three tiles worth 7.
      tile->TileValue = values[next++];
      sender->ManualSendToUI(tile);
    }
    // A board with fewer matching pieces than values is reported here, and not as a later wait for
    // an act that cannot come.
    ASSERT_EQ(next, values.size());
  }

  // Both row bounds are included, so (5, 7) covers three rows. Cells without a tile are skipped.
  static int BombsInRows(int first, int last) {
    int bombs = 0;
    const auto board = Manager()->gameBoard();
    for (int row = first; row <= last; ++row) {
      for (int column = 0; column < board->numColumns; ++column) {
        const auto tile = board->FindTile({row, column});
        if (tile && tile->tileType == kBomb) ++bombs;
      }
    }
    return bombs;
  }
};

TEST_F(ComposedActorsTest, AJugglerNeedingFiveActsOnAStillBoardWithSwapsLockedAndKeepsTheRest) {
  StartLevel("fox-juggler");
  const auto fox = Find<VeltrinBaseBehaviour>();
  ASSERT_TRUE(fox);
  const auto controller = fox->GetComponent<CollectTilesActionController>();
  ASSERT_TRUE(controller && controller->tilePair);
  StepUntil("the counter panel", [&] { return bool(fox->uiCounterPanel); });
  EXPECT_EQ(controller->tilePair->numberRequired, 5);
  // Taken before the feed, so that bombs already lying in these rows are not credited to the act.
  const int bombsBefore = BombsInRows(5, 7);

  Feed(fox->uiCounterPanel, {2, 2, 3});
  bool swapsLockedWhileActing = false;
  StepUntil("the first act", [&] {
    // The flag is overwritten on each polled step of the act, so what remains is the reading from
    // the last of them: swaps must still be locked late in the act, not just at its start.
    if (fox->IsActing()) swapsLockedWhileActing = !Manager()->tileSwitchInput->IsInputEnabled();
    return fox->currentActionsExecuted == 1;
  });
  EXPECT_TRUE(swapsLockedWhileActing);
  EXPECT_EQ(fox->turnCount, 1);
  EXPECT_EQ(controller->tilePair->current, 2);  // 7 arrived, 5 spent.
  Level().WaitForStableBoard();
  // The bombs are counted once the board is stable, and as a difference from the count before the
  // act.
  EXPECT_EQ(BombsInRows(5, 7), bombsBefore + 2);
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled());

  Game().StepSeconds(1);  // The counter comes back.

  // A second act, and then no more: it acts twice at most.
  Feed(fox->uiCounterPanel, {3, 5});
  // 3 and 5 make 8, which covers the five needed whatever was left over from the first act.
  StepUntil("the second act", [&] { return fox->currentActionsExecuted == 2; });
  Level().WaitForStableBoard();
  Game().StepSeconds(1);
  Feed(fox->uiCounterPanel, {5});
  // No condition can be waited for when nothing should happen, so a fixed five seconds gives an
  // unwanted third act the time to show in turnCount.
  Game().StepSeconds(5);
  EXPECT_EQ(fox->turnCount, 2);
  EXPECT_TRUE(fox->isUIPanelActive == false);
}

TEST_F(ComposedActorsTest, AnArcherHitsFirstThenAimsBesideAndEachLandingWakesAStretchOfBoard) {
  constexpr int kGreen = 2;
  StartLevel("owl-and-swallows");
  const auto owl = Actor("OwlArcher");
  ASSERT_TRUE(owl);
  StepUntil("the counter panel", [&] { return bool(owl->uiCounterPanel); });
  std::vector<bool> hits;
  std::vector<std::string> reactions;
  // What the swallow does is read a moment after the dart lands, once its animator has taken
  // the trigger; cascades may fill the owl's counter on their own, so an act can land at any
  // step of the test.
  const auto onLanded =
      ThrowGraphicAtCharacterBaseBehaviourActor::OnGraphicEndedMoving.AddOwnerless(
          [&](Ref<SceneObject>, Ref<Transform> target, bool noOffset) {
            // One entry per landing, in order: true for a dart thrown straight at its target,
            // false for one aimed beside it.
            hits.push_back(noOffset);
            // The target is copied, because the handler's parameter is gone when the delayed call
            // runs. The list is taken by reference and so has to outlive that call.
            CallAfter(owl, Seconds(0.05f), [&reactions, target] {
              const auto state =
                  target->sceneObject->GetComponent<Animator>()->GetCurrentStateInfo(0);
              reactions.push_back(state.IsName("Hit")     ? "Hit"
                                  : state.IsName("Evade") ? "Evade"
                                                          : state.name);
            });
          });
  // Counts the expandable cells that are no longer empty, over the whole board; the difference
  // between two calls is the size of the stretch that was opened.
  const auto awake = [] {
    int count = 0;
    for (const auto& piece : Manager()->gameBoard()->GetAllPiecesInBoard())
      if (piece.Is<ExpandableBoardPiece>() && !piece->IsEmpty()) ++count;
    return count;
  };
  const int asleepAtStart = awake();
  for (int act = 1; act <= 3; ++act) {
    // Cascades may have filled part of the counter already, so only the rest is fed: with 4
    // counted, one tile worth 2. Nothing is sent when this act is running or done, or when the
    // counter is full.
    const int counted = owl->uiCounterPanel->destroyTile->current;
    if (owl->currentActionsExecuted < act && !owl->IsActing() && counted < 6)
      Feed(owl->uiCounterPanel, {6 - counted}, kGreen);
    StepUntil("an act", [&] { return owl->currentActionsExecuted >= act; });
    Level().WaitForStableBoard();
    // The expected number uses the acts really executed and not the loop's count, because a
    // cascade may have set off one more. After two acts it is the starting number plus 4.
    EXPECT_EQ(awake(), asleepAtStart + 2 * owl->currentActionsExecuted) << "after act " << act;
    // A second is well beyond the 0.05 s delay, so the reaction to this act's dart is recorded
    // before the lists are compared.
    Game().StepSeconds(1);
  }
  // The event is static and the handler writes to locals of this test, so it must be removed
  // before they go out of scope.
  ThrowGraphicAtCharacterBaseBehaviourActor::OnGraphicEndedMoving.Remove(onLanded);
  EXPECT_EQ(hits, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(reactions, (std::vector<std::string>{"Hit", "Evade", "Evade"}));
  // The last stretch ends its acts.
  EXPECT_TRUE(owl->isDisabled);
}

TEST_F(ComposedActorsTest, AnArchersKeptAimWrapsIntoFewerTargetsAndShortEntriesAreLeftOut) {
  constexpr int kGreen = 2;
  StartLevel("owl-and-swallows");
  const auto owl = Actor("OwlArcher");
  ASSERT_TRUE(owl);
  const auto thrower = Find<ThrowGraphicAtCharacterBaseBehaviourActor>();
  ASSERT_TRUE(thrower);
  StepUntil("the counter panel", [&] { return bool(owl->uiCounterPanel); });
  // An aim kept from acts at a longer list, and a record whose lists are of unequal length: only
  // the first entry has a turn, an action and a vector.
  thrower->currentTargetIndex = 7;
  thrower->turns = {1, 1};
  thrower->actions = {ThrowGraphicAction::SetOffset};
  thrower->parameters = {{.vector_x = 0.25f}, {.vector_x = 9}};
  Ref<Transform> aimedAt;
  const auto onLanded =
      ThrowGraphicAtCharacterBaseBehaviourActor::OnGraphicEndedMoving.AddOwnerless(
          [&](Ref<SceneObject>, Ref<Transform> target, bool) { aimedAt = target; });
  Feed(owl->uiCounterPanel, {6}, kGreen);
  StepUntil("a landing", [&] { return bool(aimedAt); });
  // Removed after one landing, so that a later throw cannot overwrite aimedAt.
  ThrowGraphicAtCharacterBaseBehaviourActor::OnGraphicEndedMoving.Remove(onLanded);
  StepUntil("the act", [&] { return owl->currentActionsExecuted == 1; });
  const auto& targets = thrower->targetTransforms;
  ASSERT_FALSE(targets.empty());
  // The kept index is taken modulo the number of targets: with three targets, 7 % 3 aims at index
  // 1.
  EXPECT_EQ(aimedAt, targets[7 % targets.size()]);
  // 0.25 comes from the first entry. A 9 here would mean that the second entry was used, although
  // it has no action.
  EXPECT_EQ(thrower->offsetToTarget, Vec3(0.25f, 0, 0));
}

TEST_F(ComposedActorsTest, ACaptainsBoatsTurnPiecesIntoLinePiecesAndSwapsComeBackWhileTheyGlide) {
  constexpr int kBlue = 7, kYellow = 4, kLineAcross = 3;
  StartLevel("badger-and-hare");
  const auto badger = Actor("BadgerCaptain");
  ASSERT_TRUE(badger);
  StepUntil("the counter panel", [&] { return bool(badger->uiCounterPanel); });
  Feed(badger->uiCounterPanel, {7}, kBlue);
  StepUntil("the targets", [&] { return badger->IsActing() && !badger->targetPieces.empty(); });
  // This is a copy, so the same pieces can be checked after the act, whatever the behaviour does
  // with its own list by then.
  const auto targets = badger->targetPieces;
  ASSERT_EQ(targets.size(), 2u);
  // The pieces chosen are yellow although the counter was fed with blue: the colour counted and
  // the colour aimed at are separate.
  for (const auto& piece : targets) EXPECT_EQ(piece->Tile()->tileColor, kYellow);
  StepUntil("swaps while the boats glide", [&] { return badger->hasEnabledInputEarly; });
  // Both checks belong to the same step: the act is still running while swaps are already allowed.
  EXPECT_TRUE(badger->IsActing());
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled());
  StepUntil("the act's end", [&] { return badger->currentActionsExecuted == 1; });
  Level().WaitForStableBoard();
  // The tile is read again through its cell, so it does not matter whether the old tile was
  // changed or a new one put in its place.
  for (const auto& piece : targets) EXPECT_EQ(piece->Tile()->tileType, kLineAcross);
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled());
}

TEST_F(ComposedActorsTest, ABrewersSteamPutsCellsToSleepForTwoMovesAndRestartsTheSwallowsCount) {
  constexpr int kPink = 6;
  StartLevel("badger-and-hare");
  const auto hare = Actor("HareBrewer");
  const auto swallow = Actor("SwallowFlyer");
  ASSERT_TRUE(hare && swallow);
  StepUntil("the counter panels", [&] { return hare->uiCounterPanel && swallow->uiCounterPanel; });
  // One move brings the swallow's count to 1; without it, the 0 expected after the steam would
  // prove nothing.
  PlayBestMove();
  EXPECT_EQ(swallow->uiCounterPanel->GetCurrentTurns(), 1);

  Feed(hare->uiCounterPanel, {6}, kPink);
  StepUntil("the targets", [&] { return hare->IsActing() && !hare->targetPieces.empty(); });
  const auto asleep = hare->targetPieces;
  ASSERT_EQ(asleep.size(), 2u);
  // The tiles are remembered beside their cells, to show later that the very same tile is still in
  // place.
  std::vector<Ref<AbstractTile>> held;
  for (const auto& piece : asleep) held.push_back(piece->Tile());
  StepUntil("the act's end", [&] { return hare->currentActionsExecuted == 1; });
  Level().WaitForStableBoard();
  for (size_t i = 0; i < asleep.size(); ++i) {
    EXPECT_FALSE(asleep[i]->isEnabled);
    // The same object must still be there after the board has settled, so nothing fell out of the
    // cell or was exchanged while it slept.
    EXPECT_EQ(asleep[i]->Tile(), held[i]);
    EXPECT_FALSE(held[i]->isDestructible());
  }
  EXPECT_EQ(swallow->uiCounterPanel->GetCurrentTurns(), 0);  // Its count starts again.

  for (int move = 0; move < 2; ++move) {
    // Checked ahead of each move, so the cells must still be asleep after the first one and may
    // wake only with the second.
    for (const auto& piece : asleep) EXPECT_FALSE(piece->isEnabled) << "before move " << move;
    PlayBestMove();
  }
  for (size_t i = 0; i < asleep.size(); ++i) {
    EXPECT_TRUE(asleep[i]->isEnabled);
    // Once awake, a cell can lose its tile to a cascade, so the old tile is checked only if it is
    // still there.
    if (asleep[i]->Tile() == held[i]) EXPECT_TRUE(held[i]->isDestructible());
  }

  // Its drinking step ends again on its second act, once the clip or the timer is done.
  Game().StepSeconds(1);
  Feed(hare->uiCounterPanel, {6}, kPink);
  StepUntil("the second act", [&] { return hare->currentActionsExecuted == 2; });
}

TEST_F(ComposedActorsTest, AScavengerPicksUpItsParcelsAtTheBottomWhileTheBoardWaitsForIt) {
  constexpr int kYellow = 4, kPortion = 16;
  StartLevel("raccoon-parcels");
  const auto raccoon = Actor("RaccoonScavenger");
  ASSERT_TRUE(raccoon);
  StepUntil("the counter panel", [&] { return bool(raccoon->uiCounterPanel); });
  Feed(raccoon->uiCounterPanel, {6}, kYellow);
  StepUntil("the act's end", [&] { return raccoon->currentActionsExecuted == 1; });
  const auto parcels = [] {
    int count = 0;
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
      if (tile && tile->tileType == kPortion) ++count;
    return count;
  };
  EXPECT_EQ(parcels(), 2);
  // The static count kept by DropTile has to agree with the parcels found on the board.
  EXPECT_EQ(DropTile::aliveDropTiles, 2);
  // The cast gives null for a goal of another kind, and the assertion below stops the test then.
  const auto goal = Manager()->WinConditions()->GetWinConditions().front().As<ZRDropWinCondition>();
  ASSERT_TRUE(goal);
  const int goalBefore = goal->destroyTiles.front()->current;
  raccoon->DisableBehaviour();  // Only these two.
  int picked = 0;
  const auto sael = raccoon->GetComponent<SaelScrapsAnimationsBaseBehaviourActor>();
  bool waitedForTheScoop = false;
  // Eight rounds at most, so a parcel that gets stuck ends in a failed check and not in an endless
  // loop.
  for (int round = 0; round < 8 && parcels() > 0; ++round) {
    // Clear what lies under the parcels, as matches below them would.
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
      if (!tile || tile->tileType != kPortion) continue;
      const auto at = tile->BoardPiece()->BoardPosition;
      // Row numbers grow downwards: on eight rows, a parcel in row 5 has rows 6 and 7 cleared
      // beneath it.
      for (int row = at.row + 1; row < Manager()->gameBoard()->numRows; ++row)
        if (const auto below = Manager()->gameBoard()->FindTile({row, at.col})) below->Destroy();
    }
    // Six seconds at 60 steps each, taken one step at a time so that the time during which
    // recollecting is set can be observed.
    for (int frame = 0; frame < 60 * 6; ++frame) {
      Game().Step();
      if (sael->recollecting) waitedForTheScoop |= !Manager()->logic->IsBoardStable();
    }
    // Worked out from what is left, which holds only because the disabled raccoon drops no more:
    // with one parcel on the board, one was picked up.
    picked = 2 - parcels();
  }
  EXPECT_TRUE(waitedForTheScoop);
  EXPECT_EQ(picked, 2);
  EXPECT_EQ(parcels(), 0);
  EXPECT_EQ(goal->destroyTiles.front()->current, goalBefore + 2);
}

TEST_F(ComposedActorsTest, AFisherWakesTheBoardAsItPolesAlongThenNetsOneColourForGood) {
  constexpr int kGreen = 2, kYellow = 4;
  StartLevel("frog-pond");
  const auto frog = Actor("FrogFisher");
  ASSERT_TRUE(frog);
  const auto pad = SceneObject::FindWithTag("LilyPad");
  ASSERT_TRUE(pad);
  StepUntil("the counter panel", [&] { return bool(frog->uiCounterPanel); });
  // Looks at row 7 only, with both columns included, so (0, 3) can give at most 4.
  const auto awakeIn = [](int first, int last) {
    int count = 0;
    for (int column = first; column <= last; ++column) {
      const auto piece = Manager()->gameBoard()->Item(7, column);
      if (piece.Is<ExpandableBoardPiece>() && !piece->IsEmpty()) ++count;
    }
    return count;
  };
  const auto yellows = [] {
    int count = 0;
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
      if (tile && tile->tileType == 0 && tile->tileColor == kYellow) ++count;
    return count;
  };
  EXPECT_EQ(awakeIn(0, 7), 0);
  const float padStart = pad->transform->Position().x;

  Feed(frog->uiCounterPanel, {6}, kGreen);
  StepUntil("the first act", [&] { return frog->currentActionsExecuted == 1; });
  Level().WaitForStableBoard();
  EXPECT_EQ(awakeIn(0, 3), 4);
  // The first act opens the left half of the row and must leave the right half closed for the
  // second.
  EXPECT_EQ(awakeIn(4, 7), 0);
  EXPECT_GT(pad->transform->Position().x, padStart);
  // Yellow pieces have to be present now, or finding none after the second act would say nothing
  // about the net.
  EXPECT_GT(yellows(), 0);
  EXPECT_FALSE(frog->isDisabled);

  Game().StepSeconds(1);
  Feed(frog->uiCounterPanel, {6}, kGreen);
  StepUntil("the second act", [&] { return frog->currentActionsExecuted == 2; });
  // Read without waiting for the board to settle: the cells must be awake as soon as the act is
  // counted.
  EXPECT_EQ(awakeIn(4, 7), 4);
  EXPECT_TRUE(frog->isDisabled);
  Level().WaitForStableBoard();
  // Netted, and none fall in any more.
  for (int move = 0; move < 3; ++move) {
    // Round 0 sees the netting itself; rounds 1 and 2 see the board refilled after a move.
    EXPECT_EQ(yellows(), 0) << "after move " << move;
    PlayBestMove();
  }
}

TEST_F(ComposedActorsTest, ASelectionFillsUpFromItsZonesAndFromTheKindsSoughtWhenTooFewFit) {
  StartLevel("fox-juggler");
  const auto fox = Actor("FoxJuggler");
  ASSERT_TRUE(fox);
  const auto selector = fox->GetComponent<SelectTargetsBaseBehaviourActor>();
  // Nothing answers the entry, and plain pieces are not a fallback: the zone's four cells come in
  // whole, more than the two asked for.
  selector->seekTargetsData = {SpecificSenderData(false, 99, 0)};
  selector->targetNormalTilesWhenNoTarget = false;
  selector->useAllBoard = false;
  // The zone covers rows 2 to 3 and columns 3 to 4, ends included, which makes 2 x 2 = 4 cells.
  selector->zoneFilters = {{2, 3, 3, 4}};
  selector->ammountOfTargets = 2;
  auto pieces = selector->GetTargetBoardPieces();
  EXPECT_EQ(pieces.size(), 4u);
  for (const auto& piece : pieces) {
    EXPECT_TRUE(selector->IsPieceInZones(piece));
    const auto at = piece->BoardPosition;
    EXPECT_TRUE(at.row >= 2 && at.row <= 3 && at.col >= 3 && at.col <= 4);
  }
  // With no zones the first two passes find nothing, and one piece of each kind sought is taken.
  selector->zoneFilters.clear();
  selector->seekTargetsData = {SpecificSenderData(true, 0, kRed)};
  selector->seekTargetsData.front().ifByColorOnlyNormals = true;
  pieces = selector->GetTargetBoardPieces();
  // The amount asked for is still 2, but one kind is sought and each kind adds one piece.
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces.front()->Tile()->tileColor, kRed);
  // A count lowered to nothing chooses nothing.
  selector->ammountOfTargets = 0;
  EXPECT_TRUE(selector->GetTargetBoardPieces().empty());
}

}  // namespace
