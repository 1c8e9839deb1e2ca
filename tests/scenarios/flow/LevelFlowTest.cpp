/*
 * Plays whole levels through their start, win bonus, loss, retries, restarts and load failure, and
 * checks lives, moves, coins and saved progress along the way. The fixture turns engine events
 * into a list of names and a table of game times, which the tests compare with the expected
 * sequence. An event is noted only from the moment it is recorded, so tests about the start
 * register before the level starts, and tests about later stages register after it. Many wins come
 * from the automatic player with unlimited moves, followed by a few stepped seconds in which the
 * bonus and the saving can finish.
 */
#include "apps/shared/Progress.h"
#include "engine/scene/Scenes.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/difficulty/DifficultyConfigs.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/flow/reduced/ReducedMovesAtEndGameManager.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/AbstractTileRenderer.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/save/areas/progress/DynamicDifficultySaveData.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/legacy/ZRSlot_None.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

using testing::ElementsAre;
using Outcome = apps::LevelResult::Outcome;

// The static helpers look their object up on each call instead of keeping it, so they can be used
// again after a level or the whole game has been restarted. Moves() is meant for levels whose lose
// condition is a LoseMoves.
class LevelFlowTest : public LevelTest {
 protected:
  static Ref<Match3Logic> Engine() { return Manager()->logic; }
  static Ref<LoseMoves> Moves() { return Manager()->LoseCondition().As<LoseMoves>(); }
  static Shared<InventoryService> Inventory() { return Service::Get<InventoryService>(); }

  /// Notes the game time of each raise under a name.
  template <class Event>
  void Record(Event& event, std::string name) {
    // The handler keeps its own copy of the name, since the parameter is gone once Record returns,
    // and it writes into the fixture through this.
    event.AddOwnerless([this, name] {
      order.push_back(name);
      times[name].push_back(Time::Now());
    });
  }
  void WaitFor(const std::string& name) {
    // Holds at once if the event was raised before the call. Reading times[name] for a name not
    // yet raised would insert an empty entry and make this wait end early, so wait first and read
    // afterwards.
    Player().WaitUntil(name, [&] { return times.contains(name); });
  }

  // One list across all recorded names shows how different events interleave; the table below
  // keeps every raise of one name, oldest first.
  std::vector<std::string> order;
  std::map<std::string, std::vector<float>> times;
};

TEST_F(LevelFlowTest, TheStartSequenceEndsInPlayAndTheFirstMoveCostsALife) {
  Record(Match3Logic::OnShowBoard, "board");
  Record(Match3Logic::OnZoomBackground, "zoom");
  Record(Match3Logic::OnShowObjectivePanel, "goals");
  Record(AbstractTileRenderer::OnAppearEffectsFinished, "tiles");
  Record(Match3Logic::OnApplyBoostsFinished, "boosts");
  Record(Match3Logic::OnPlayingGame, "play");
  StartLevel("1");
  EXPECT_THAT(order, ElementsAre("board", "zoom", "goals", "tiles", "boosts", "play"));
  // The goals panel follows the zoom by 0.4 seconds of game time, with 0.03 allowed for the frames
  // in which the events fall.
  EXPECT_NEAR(times["goals"][0] - times["zoom"][0], 0.4, 0.03);

  // Two moves tell a life charged once from a life charged per move: from 5 lives the player must
  // be left with 4, not 3, while the move counter drops by 2.
  const int lives = Inventory()->maxLives();
  const int moves = Moves()->remainingMoves();
  EXPECT_EQ(Inventory()->currentLives(), lives);
  PlayBestMove();
  PlayBestMove();
  EXPECT_EQ(Inventory()->currentLives(), lives - 1);
  EXPECT_EQ(Moves()->remainingMoves(), moves - 2);
}

TEST_F(LevelFlowTest, AWinSpendsTheMovesLeftRefundsTheLifeAndIsSaved) {
  Record(Match3Logic::OnFreeFallPieceCreated, "bonus");
  StartLevel("1");
  const int coins = Inventory()->coins();
  const int stars = Inventory()->stars();
  // Fixing the counter as the win begins makes the bonus independent of how many moves the
  // automatic player used: three moves left give three pieces.
  Match3Logic::OnTryToWinGame.AddOwnerless([] { Moves()->SetRemainingMoves(3); });
  ASSERT_EQ(Level().Play({.movesType = AutoPlayerConfig::MovesType::Unlimited}).outcome,
            Outcome::won);
  Game().StepSeconds(5);

  const std::vector<float>& bonus = times["bonus"];
  // The size must hold before the entries are indexed.
  ASSERT_EQ(bonus.size(), 3);
  // The gap between pieces shrinks as the bonus goes on, from 0.47 to 0.44 seconds here.
  EXPECT_NEAR(bonus[1] - bonus[0], 0.47, 0.02);
  EXPECT_NEAR(bonus[2] - bonus[1], 0.44, 0.02);
  // Specials made by the bonus must have gone off too, so none may remain on the board.
  EXPECT_EQ(KelvaneUtils::GetNumSpecialsOnBoard(), 0);
  EXPECT_EQ(Inventory()->currentLives(), Inventory()->maxLives());
  EXPECT_EQ(Inventory()->stars(), stars + 1);
  EXPECT_GT(Inventory()->coins(), coins);
  EXPECT_FALSE(WindowManager::Instance()->currentPopup)
      << "The automatic player wants no win popup.";
  // Saved levels are indexed from 0 while level numbers start at 1: level "1" is stored at index
  // 0, and the next number is 2.
  EXPECT_EQ(Service::Get<MemoryCard>()
                ->planetProgression->GetLevelInfo("Primary", "levelNodes", 0)
                ->stars,
            1);
  EXPECT_EQ(GameManager::Instance()->defaultGameMode->nextLevelNumber(), 2);
}

bool AreAllTilesAtRest() {
  // Null entries and inactive objects are passed over, and a list without active tiles counts as
  // at rest. A tile that looks stable still counts as busy while it has a delayed action.
  return std::ranges::none_of(AbstractTile::allInstantiatedTiles, [](Ref<AbstractTile> tile) {
    return tile && tile->sceneObject->ActiveInHierarchy() &&
           (!tile->IsStable() || tile->HasDelayedAction());
  });
}

/// Notes, frame by frame while the bonus lasts, the longest time in which the board stays unstable
/// after effects have gone off, with no effect left and every tile at rest.
Routine LongestWaitAfterTheEffects(Shared<float> longest, Shared<bool> over) {
  // Stays true after the last effect has gone, until the board reports itself stable, so that
  // unstable time before the first effect is not measured.
  bool hadEffects = false;
  // Start of the current idle stretch, or empty while something still happens. If the last effect
  // ends at 10.0 and the board is last seen unstable at 10.4, the stretch measures 0.4.
  std::optional<float> idleSince;
  while (!*over) {
    // Yielding first lets the game advance between two looks; without it the loop would never hand
    // control back.
    co_await NextFrame();
    const bool hasEffect = bool(FindComponent<DestroyEffect>());
    const bool stable = Match3Manager::Instance()->logic->IsBoardStable();
    hadEffects = (hadEffects || hasEffect) && !stable;
    if (!hadEffects || hasEffect || !AreAllTilesAtRest()) {
      // Any new effect or moving tile starts the measurement over, so separate short waits are not
      // added together.
      idleSince.reset();
    } else {
      if (!idleSince) idleSince = Time::Now();
      *longest = std::max(*longest, Time::Now() - *idleSince);
    }
  }
}

// With a cap of 5 the count runs 6, 5 after the first move, and 6 again after the win. A refund
// that stopped at the cap would leave 5.
TEST_F(LevelFlowTest, AWinKeepsALifeGrantedOverTheCap) {
  StartLevel("1");
  Inventory()->GainLife(true);  // a chest's extra life
  const int lives = Inventory()->maxLives() + 1;
  ASSERT_EQ(Inventory()->currentLives(), lives);
  PlayBestMove();
  EXPECT_EQ(Inventory()->currentLives(), lives - 1);
  ASSERT_EQ(Level().Play({.movesType = AutoPlayerConfig::MovesType::Unlimited}).outcome,
            Outcome::won);
  Game().StepSeconds(5);
  EXPECT_EQ(Inventory()->currentLives(), lives);
}

// A level won again from the map, behind the farthest one, leaves the player where they were.
TEST_F(LevelFlowTest, WinningAnEarlierLevelAgainKeepsTheFarthestLevel) {
  Launch();
  Level().WaitForStartUp();
  // Six levels won with three stars fill indices 0 to 5, which makes 7 the next level number. The
  // replayed level "2" is index 1, so taking it as the newest win would pull the next number back
  // to 3.
  apps::WinTheFirstLevels(6, 3, 1000);
  StartLevel("2");
  ASSERT_EQ(Level().Play({.movesType = AutoPlayerConfig::MovesType::Unlimited}).outcome,
            Outcome::won);
  Game().StepSeconds(5);
  const auto progression = Service::Get<MemoryCard>()->planetProgression;
  EXPECT_EQ(progression->FarthestLevelFinished("Primary", "levelNodes"), 5);
  // Asserted because the next line reads through the result.
  ASSERT_TRUE(progression->GetLevelInfo("Primary", "levelNodes", 5));
  EXPECT_EQ(progression->GetLevelInfo("Primary", "levelNodes", 5)->stars, 3);
  EXPECT_EQ(GameManager::Instance()->defaultGameMode->nextLevelNumber(), 7);
}

TEST_F(LevelFlowTest, TheBonusNeverWaitsOnABoardWhereNothingHappens) {
  // Once the last effect has ended and nothing moves, the board is stable after its quiet period:
  // a power piece's cooldown ends with its effect. A win on level 1 with 16 moves left sets off
  // colour bombs, crystal bombs and lines.
  StartLevel("1");
  // The values are shared because the routine and the event handlers hold their own copies, which
  // outlast the calls that set them up.
  const auto longest = MakeShared<float>(0.f);
  const auto over = MakeShared<bool>(false);
  Match3Logic::OnTryToWinGame.AddOwnerless([] { Moves()->SetRemainingMoves(16); });
  // Measuring starts with the free fall and ends when it finishes, so waits during ordinary play
  // do not count.
  Match3Logic::OnFreeFallStarted.AddOwnerless(
      [=] { Manager()->logic->StartRoutine(LongestWaitAfterTheEffects(longest, over)); });
  Match3Logic::OnFreeFallFinished.AddOwnerless([=] { *over = true; });
  ASSERT_EQ(Level().Play({.movesType = AutoPlayerConfig::MovesType::Unlimited}).outcome,
            Outcome::won);
  // The win may be reported while the bonus is still running, so the test steps on, for at most 60
  // seconds, until the routine has been told to stop.
  ASSERT_TRUE(Game().StepUntil([&] { return *over; }, 60));
  const float quietPeriod = Manager()->configuration()->checkStableBoardDelay;
  // The small allowance covers the frames between a change on the board and the look that notices
  // it.
  EXPECT_LE(*longest, quietPeriod + 0.05f);
}

/// Notes the game time at which the moves counter first reads 0.
Routine NoteWhenTheMovesRunOut(Ref<LoseMoves> moves, Shared<float> at) {
  while (moves->remainingMoves() > 0) co_await NextFrame();
  *at = Time::Now();
}

TEST_F(LevelFlowTest, MovesLeftOverThePlainTilesKeepTheBonusWaitingItsWholeTravelTime) {
  // Forty moves left on a board of thirty plain tiles: the last ten send no piece, so what is to
  // land never reaches zero, and the bonus waits the flyers' whole travel time, and then its delay.
  Record(Match3Logic::OnFreeFallBonusSpawnsFinished, "spawned");
  // Counts the pieces that were really made, to set against the forty moves.
  Record(Match3Logic::OnFreeFallPieceCreated, "bonus");
  const auto runOut = MakeShared<float>(0.f);
  // Must be registered before the level starts: its goals are already met, so the win begins
  // without a move being played. The counter is set before the routine starts, because the routine
  // ends as soon as it reads 0.
  Match3Logic::OnTryToWinGame.AddOwnerless([=] {
    Moves()->SetRemainingMoves(40);
    Engine()->StartRoutine(NoteWhenTheMovesRunOut(Moves(), runOut));
  });
  StartLevel("met-at-start");
  WaitFor("spawned");
  const Shared<Match3Configuration> tuning = Manager()->configuration();
  // Forty moves find only thirty plain tiles, and each tile takes one piece.
  EXPECT_EQ(times["bonus"].size(), 30u);
  // The wait is measured from the moment the counter reads 0 to the end of the spawning, and must
  // be the travel time and the delay added together, not the delay alone.
  EXPECT_NEAR(times["spawned"][0] - *runOut, tuning->freefallTravelTime + tuning->freefall_delay,
              0.05);
}

TEST_F(LevelFlowTest, SkippingEndsTheFreeFallAtOnceAndRecordsTheWinOnce) {
  Record(Match3Logic::OnFreeFallPieceCreated, "bonus");
  StartLevel("1");
  // This event is reached through the running game's ending state, so it is recorded after the
  // level has started.
  Record(ZRGame::Instance()->Logic->endingGameState->OnGameProgressSaved, "saved");
  // Goes straight to the win without playing, which leaves the first bonus piece as the first
  // recorded event.
  Engine()->ChangeStateToWinGame();
  WaitFor("bonus");
  Engine()->StopFreeFall();
  // The second call stands for a repeated skip: it must neither save again nor let another piece
  // appear, so the list below holds one of each.
  Engine()->StopFreeFall();
  Game().StepSeconds(3);
  EXPECT_THAT(order, ElementsAre("bonus", "saved"));
}

TEST_F(LevelFlowTest, TheLastMoveCanStillWin) {
  // The loss is recorded as well, so a loss raised before the win would show up in the list and
  // fail the test.
  Record(Match3Logic::OnLoseGame, "lost");
  Record(Match3Logic::OnWinGame, "won");
  StartLevel("last-move");
  Level().Swap({2, 2}, {3, 2});
  WaitFor("won");
  EXPECT_THAT(order, ElementsAre("won"));
}

TEST_F(LevelFlowTest, GoalsMetFromTheStartWinOncePlayStarts) {
  Record(Match3Logic::OnPlayingGame, "play");
  Record(Match3Logic::OnTryToWinGame, "win");
  Record(Match3Logic::OnFreeFallFinished, "bonus over");
  StartLevel("met-at-start");
  // The automatic player has nothing to do here: the win arrives with 0 moves, and since no move
  // was made no life is charged.
  const apps::LevelResult result = Level().Play();
  EXPECT_EQ(result.outcome, Outcome::won);
  EXPECT_EQ(result.moves, 0);
  EXPECT_THAT(order, ElementsAre("play", "win", "bonus over"));
  EXPECT_EQ(Inventory()->currentLives(), Inventory()->maxLives());
}

TEST_F(LevelFlowTest, RetriesEaseTheColoursHalfWayAtFourAndAllTheWayAtSixUntilAWin) {
  StartLevel("the-old-well");
  const Ref<DynamicDifficultyController> difficulty =
      GameManager::Instance()->dynamicDifficultyController;
  const Shared<save::DynamicDifficultySaveData> saved =
      Service::Get<MemoryCard>()->dynamicDifficultySaveData;
  // The expected weights are worked out from the level's own rules, so the test follows the level
  // data when it is tuned.
  const auto& rules = Manager()->BoardRenderer()->spawnRules;
  const RuleEntryList& defaults = rules.at(BoardSpawnRuleType::Default)->ruleEntries;
  const RuleEntryList& easy = rules.at(BoardSpawnRuleType::Easy)->ruleEntries;
  // The two lists are paired by index below, so they must be equally long.
  ASSERT_EQ(defaults.size(), easy.size());
  // Asking for the rule also brings spawnRuleName up to date, so the name is read only after this
  // has been called.
  const auto weights = [&] {
    std::vector<int> list;
    const Shared<TileSpawnRule> rule = difficulty->GetDynamicDifficultySpawnRule();
    for (const auto& entry : rule->ruleEntries) list.push_back(entry->spawnWeight);
    return list;
  };
  std::vector<int> halfWay, easyWeights;
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    // Whole-number halving rounds down: weights of 10 and 5 give 7.
    halfWay.push_back((defaults[i]->spawnWeight + easy[i]->spawnWeight) / 2);
    easyWeights.push_back(easy[i]->spawnWeight);
  }
  // Were the two lists equal, the checks at the fourth and sixth attempts could not tell half
  // easing from full easing.
  ASSERT_NE(halfWay, easyWeights) << "the level eases off its goal's colours";

  // Clearing first makes the loop variable equal to the saved number of attempts.
  saved->ClearRetryAttempts();
  for (int attempt = 1; attempt <= 6; ++attempt) {
    saved->IncrementRetryAttempts();
    const std::vector<int> now = weights();
    // Attempts 3 and 5 run through the loop without a check of their own; only the plain start,
    // the half-way point and the full easing are pinned down.
    if (attempt <= 2) EXPECT_EQ(difficulty->spawnRuleName, "Default") << attempt;
    if (attempt == 4) {
      EXPECT_EQ(difficulty->spawnRuleName, "Adjusted");
      EXPECT_EQ(now, halfWay);
    }
    if (attempt == 6) {
      EXPECT_EQ(difficulty->spawnRuleName, "Easy");
      EXPECT_EQ(now, easyWeights);
    }
  }
  ASSERT_EQ(Level().Play({.movesType = AutoPlayerConfig::MovesType::Unlimited}).outcome,
            Outcome::won);
  // Called for its effect on the name alone; the weights are dropped.
  weights();
  EXPECT_EQ(difficulty->spawnRuleName, "Default");
}

TEST_F(LevelFlowTest, CountedAttemptsStillEaseTheColoursAfterARestart) {
  // Used on both sides of the restart, so it fetches the controller on each call instead of
  // holding on to one from the earlier start.
  const auto ruleName = [] {
    const Ref<DynamicDifficultyController> difficulty =
        GameManager::Instance()->dynamicDifficultyController;
    difficulty->GetDynamicDifficultySpawnRule();
    return difficulty->spawnRuleName;
  };
  // Everything in this block happens in an earlier start of the game. What the second start knows
  // of the attempts must come from the save.
  PlayAnEarlierStart([&] {
    StartLevel("the-old-well");
    const Shared<save::DynamicDifficultySaveData> saved =
        Service::Get<MemoryCard>()->dynamicDifficultySaveData;
    saved->ClearRetryAttempts();
    for (int attempt = 1; attempt <= 5; ++attempt) {
      GameManager::Instance()->dynamicDifficultyController->IncrementDynamicDifficultyAttempts();
    }
    // The sixth attempt is one the level counts itself, once enough moves have been made.
    const int enough = Manager()->colorWeightConfig->MinMovesMadePerLevel;
    // Five attempts are counted by hand, and these moves bring the sixth.
    for (int move = 0; move < enough; ++move) PlayBestMove();
    // The level must still be running, which shows that the attempt was counted through the moves
    // and not through a win or a loss.
    EXPECT_FALSE(Manager()->gameOver);
    EXPECT_EQ(saved->GetRetryAttempts(), 6);
    EXPECT_EQ(ruleName(), "Easy");
  });
  StartLevel("the-old-well");
  EXPECT_EQ(ruleName(), "Easy");
  ASSERT_EQ(Level().Play({.movesType = AutoPlayerConfig::MovesType::Unlimited}).outcome,
            Outcome::won);
  // The win drops the easing again, also when the attempts were counted before the restart.
  EXPECT_EQ(ruleName(), "Default");
}

TEST_F(LevelFlowTest, TheWinThatEndsAPlacementWindowPlacesTheSkillTierThatTheNextStartPlays) {
  PlayAnEarlierStart([&] {
    StartLevel("the-old-well");
    EXPECT_EQ(Moves()->remainingMoves(), 15) << "An unplaced player plays the level as written.";
    const Shared<save::DynamicDifficultySaveData> saved =
        Service::Get<MemoryCard>()->dynamicDifficultySaveData;
    // -1 marks a player who has not been placed in a tier yet.
    EXPECT_EQ(saved->GetSkillTier(), -1);
    saved->ClearSkillTierLevelsPlayed();
    // Starting at 1 stops one level short of the window: if 10 levels are needed, 9 are added here
    // and the win below is the tenth.
    for (int level = 1; level < Manager()->playerSkillTierConfig->levelsNeededForSkillTierPlacement;
         ++level) {
      saved->IncrementSkillTierLevelsPlayed();
    }
    saved->ClearSkillTierNetFails();
    // With the counter cleared first, the window ends on these 25 net fails, which lead to tier 4.
    saved->AddSkillTierNetFails(25);
    ASSERT_EQ(Level().Play({.movesType = AutoPlayerConfig::MovesType::Unlimited}).outcome,
              Outcome::won);
    EXPECT_EQ(saved->GetSkillTier(), 4);
    // Both counters start again from 0 once a tier has been placed, ready for the next window.
    EXPECT_EQ(saved->GetSkillTierLevelsPlayed(), 0);
    EXPECT_EQ(saved->GetSkillTierNetFails(), 0);
  });
  StartLevel("the-old-well");
  // The tier placed in the earlier start takes effect here, on the same level that gave 15 moves
  // before.
  EXPECT_EQ(Moves()->remainingMoves(), 15 + 2) << "The top tier adds two moves to a medium level.";
}

/// A second action that holds a loss, beside the HUD's offer of more moves.
struct Offer : Object {
  // The comma counts the call first and then returns false.
  bool Open() { return ++opened, false; }
  int opened = 0;
};

TEST_F(LevelFlowTest, ALossWaitsForItsActionsAndMayBeTakenBack) {
  StartLevel("two-moves");
  const Ref<GameFlowLogic> flow = ZRGame::Instance()->Logic;
  Offer offer, twin;
  // The delegates are built from the addresses of two locals, so they are of use only while this
  // test runs. Both name the same method on different objects.
  flow->AddActionLoseConditionReached({&offer, &Offer::Open});
  flow->AddActionLoseConditionReached({&twin, &Offer::Open});
  // Leaves a single move, so the next one exhausts the counter and sets off the lose actions.
  Moves()->SetRemainingMoves(1);
  Level().MakeBestMove();
  Player().WaitUntil("the offer", [&] { return offer.opened > 0; });

  // Play stays halted after the first answer because another action is still open; the second
  // answer, false, takes the loss back.
  flow->FinishOneActionLoseConditionReached(true);
  EXPECT_FALSE(Engine()->IsPlaying()) << "The HUD's action has not answered yet.";
  flow->FinishOneActionLoseConditionReached(false);
  EXPECT_TRUE(Engine()->IsPlaying());
  EXPECT_EQ(offer.opened, 1);
  // Two answers were enough although two offers were added beside the HUD's action: the second,
  // with the same method, is not called.
  EXPECT_EQ(twin.opened, 0);
}

TEST_F(LevelFlowTest, BuyingMovesResumesPlayAndDecliningCostsTheLife) {
  StartLevel("two-moves");
  const int coins = Inventory()->coins();
  // Forces the same situation twice in one level: the first time the offer is bought, the second
  // time it is declined.
  const auto runOutOfMoves = [&] {
    Moves()->SetRemainingMoves(1);
    Level().MakeBestMove();
    Player().WaitFor("NivoraExtenderScreen");
  };

  runOutOfMoves();
  Player().Tap("PlayOn");
  Player().WaitUntilGone("NivoraExtenderScreen");
  Level().WaitForStableBoard();
  Game().StepSeconds(3);
  // The counter had reached 0, so the five moves are exactly what was bought.
  EXPECT_EQ(Moves()->remainingMoves(), 5);
  EXPECT_LT(Inventory()->coins(), coins);
  EXPECT_FALSE(Manager()->gameOver);

  runOutOfMoves();
  Player().Tap("NivoraExtenderScreen/Close");
  Player().WaitForText("Try again");
  // Only one life is gone in all, although the moves ran out twice.
  EXPECT_EQ(Inventory()->currentLives(), Inventory()->maxLives() - 1);
}

TEST_F(LevelFlowTest, BoardsChangeWithInputLockedAndTheMovesCarriedOver) {
  StartLevel("three-boards");
  // Recording begins once the first board is up, so three boards give two changes, each of them
  // out, in, start.
  Record(Match3Logic::OnHideBoard, "out");
  Record(Match3Logic::OnShowBoard, "in");
  Record(Match3Logic::OnStartGame, "start");
  // Checked inside the event, since the lock has to hold at the very moment the new board appears.
  Match3Logic::OnShowBoard.AddOwnerless(
      [] { EXPECT_EQ(InputManager::Instance()->State, InputManagerState::InputLocked); });
  int movesLeft = 0;
  // The counter is read when the win is raised, before the bonus can spend what is left.
  Match3Logic::OnWinGame.AddOwnerless([&] { movesLeft = Moves()->remainingMoves(); });
  std::vector<int> scores;
  // Noted at each hide and each start, so entries 0 and 2 are the scores on leaving a board and 1
  // and 3 those on starting the next.
  const auto noteScore = [&] { scores.push_back(Manager()->scoreSystem->Score()); };
  Match3Logic::OnHideBoard.AddOwnerless(noteScore);
  Match3Logic::OnStartGame.AddOwnerless(noteScore);
  const apps::LevelResult result = Level().Play();

  EXPECT_EQ(result.outcome, Outcome::won);
  ASSERT_THAT(order, ElementsAre("out", "in", "start", "out", "in", "start"));
  ASSERT_EQ(scores.size(), 4);
  EXPECT_GT(scores[0], 0);
  EXPECT_EQ(scores[1], scores[0]) << "the next board keeps the score";
  EXPECT_EQ(scores[3], scores[2]);
  EXPECT_NEAR(times["start"][0] - times["out"][0], 2, 0.1);
  // The level has 40 moves for all three boards together: if 12 are made in total, 28 must be
  // left. A counter refilled on each board would show more.
  EXPECT_EQ(movesLeft, 40 - result.moves);
}

TEST_F(LevelFlowTest, TheBackKeyPausesAndTheNextLevelRunsAtFullSpeed) {
  StartLevel("collect-ten");
  Game().PressBack();
  Player().WaitFor("NivoraMatch3QuitPopup");
  EXPECT_TRUE(Manager()->IsGamePaused());
  EXPECT_EQ(Time::Scale(), 0);

  // Restarts out of the paused state, so a time scale left at 0 would carry over and freeze the
  // new level.
  KelvaneUtils::RestartMatch3Level();
  Level().WaitForStableBoard();
  EXPECT_EQ(Time::Scale(), 1);
  // No move was made before the restart, so no life has been charged.
  EXPECT_EQ(Inventory()->currentLives(), Inventory()->maxLives());
  EXPECT_EQ(Level().Play().outcome, Outcome::won);
}

TEST_F(LevelFlowTest, RestartingAndLeavingPassBehindOneLoadingScreen) {
  StartLevel("collect-ten");
  // The largest number of loading screens found in any one look.
  size_t most = 0;
  std::vector<std::string> uncovered;
  // Checked at the moment a scene is loaded, since a gap in the cover could be over by the next
  // look.
  Scenes::OnLoaded.AddOwnerless([&](Ref<Scene> scene, SceneMode) {
    if (!apps::Onlooker::Sees("LoadingScreen")) uncovered.push_back(scene->Name());
  });
  const auto watch = [&] { most = std::max(most, apps::Onlooker::Find("LoadingScreen").size()); };

  KelvaneUtils::RestartMatch3Level();
  // The screen has to appear first. Otherwise the next wait could end at once, on the old level
  // that is still up.
  Player().WaitFor("LoadingScreen");
  Player().WaitUntil("the level again", [&] {
    watch();
    // There may be no manager between the two levels, so it is tested along with the screen.
    return Manager() && !apps::Onlooker::Sees("LoadingScreen");
  });
  EXPECT_TRUE(BlackBoard::Instance()->isRestart);
  Level().WaitForStableBoard();

  KelvaneUtils::ReturnToFrontEnd(nullptr);
  EXPECT_TRUE(BlackBoard::Instance()->cameFromGame);
  Player().WaitFor("LoadingScreen");
  Player().WaitUntil("the village", [&] {
    watch();
    return Scenes::Active()->Name() == "2_Metagame" && !apps::Onlooker::Sees("LoadingScreen");
  });
  // The restart mark must be gone after leaving, or the next start could be taken for a restart.
  EXPECT_FALSE(BlackBoard::Instance()->isRestart);
  // Exactly 1 means that a screen was seen and that two were never up together.
  EXPECT_EQ(most, 1u);
  EXPECT_THAT(uncovered, testing::IsEmpty());
}

TEST_F(LevelFlowTest, BoostsAndBonusMovesAreChargedOnlyOncePlayHasBegun) {
  Launch();
  Level().Launch("collect-ten");
  // The stock is set between the launch and the settled board, so that the level starts with it.
  Inventory()->SetBoostQuantity("BombAndLineClear", 2);
  Inventory()->SetBoostQuantity("ExtraMoves", 3);
  BlackBoard::Instance()->selectedBoosts = {
      Assets::Get<InGameBoostConfig>("InGameBoost_BombAndLineClear")};
  Level().WaitForStableBoard();
  // One chosen boost puts two specials on the board.
  EXPECT_EQ(KelvaneUtils::GetNumSpecialsOnBoard(), 2);
  // The three bonus moves are already in the counter, 20 + 3, though nothing has been charged yet.
  EXPECT_EQ(Moves()->remainingMoves(), 23);
  EXPECT_EQ(Inventory()->GetBoostQuantity("BombAndLineClear")->boostCount, 2);

  Level().MakeBestMove();
  Game().StepSeconds(3);
  // The first move charges one of the two chosen boosts, 2 to 1, and all the bonus moves, 3 to 0.
  EXPECT_EQ(Inventory()->GetBoostQuantity("BombAndLineClear")->boostCount, 1);
  EXPECT_EQ(Inventory()->GetBoostQuantity("ExtraMoves")->boostCount, 0);
}

TEST_F(LevelFlowTest, ATimedLevelKeepsThePlayersBonusMoves) {
  Launch();
  Level().Launch("timed");
  Inventory()->SetBoostQuantity("ExtraMoves", 3);
  EXPECT_EQ(Level().Play().outcome, Outcome::won);
  // A timed level has no move counter to add them to, so even a win must leave all three in stock.
  EXPECT_EQ(Inventory()->GetBoostQuantity("ExtraMoves")->boostCount, 3);
}

TEST_F(LevelFlowTest, LevelsNearTheEndLoseMovesButNeverAll) {
  StartLevel("two-moves");
  const auto reducer = Service::Get<ReducedMovesAtEndGameManager>();
  const Shared<IMatch3GameMode> mode = GameManager::Instance()->defaultGameMode;
  BlackBoard::Instance()->gameMode = mode;
  mode->SetLevelProgress(1);
  // The widest distance from the end that matters here. With 40 levels it is 38: a range of 38
  // takes this level in, and 37 just misses it.
  const int left = mode->numLevels() - 2;
  for (const int range : {left, left - 1}) {
    reducer->GetLevelRangeFromEndConfig()->numberOfLevelsFromEndForActivationFrom = range;
    EXPECT_EQ(reducer->IsLevelWithinRangeOfMoveReduction(), range == left);
  }
  // The cut is three moves, 20 to 17, but it stops at one: 3 would become 0 and leaves 1 instead.
  for (const auto& [moves, reduced] : {std::pair{20, 17}, {3, 1}}) {
    Moves()->SetRemainingMoves(moves);
    reducer->AssignMoveReductionToLoseMoves(*BlackBoard::Instance()->levelInfo(), *Moves());
    EXPECT_EQ(Moves()->remainingMoves(), reduced);
  }
}

TEST_F(LevelFlowTest, ACorruptLevelLeadsBackToTheMetaGameAndCostsNothing) {
  if (!Assets::Exists("2_Metagame")) AddContent(R"([{"scene": "2_Metagame"}])");
  // JSON that breaks off in the middle stands for a damaged level. It is put in place before the
  // launch reads it.
  Assets::Get<TextAsset>("match3_levels/collect-ten")->text = "{\"boards\": [";
  // Both errors are announced before the launch that raises them.
  ExpectError("could not be read");
  ExpectError("could not be loaded");
  Launch();
  Level().Launch("collect-ten");
  Player().WaitForScene("2_Metagame");
  EXPECT_EQ(Inventory()->currentLives(), Inventory()->maxLives());
  // The flag must be cleared on the failure path too, or the game would go on believing that a
  // level is loading.
  EXPECT_FALSE(BlackBoard::isLoadingLevel);
}

}  // namespace
}  // namespace quillmoor
