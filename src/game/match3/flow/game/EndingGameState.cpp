/*
 * Closes a won level. Enter either runs the actions due before the free fall and then starts it,
 * or, if the free fall is disabled, just waits for the set delay. Both ways meet in
 * HandleOnFreeFallFinished, which marks the win, saves the progress and, if the level asked for
 * it, hides the board. Saving pays the reward, updates the records, writes the save and then
 * raises OnGameProgressSaved.
 */
#include "engine/reflect/Describe.h"
#include "game/economy/PiggyBank.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/config/difficulty/DifficultyConfigs.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/DynamicDifficultySaveData.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/LiveEvents.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {
namespace {

template <class Reward>
Shared<Reward> RewardOf(int quantity) {
  const Shared<Reward> reward = MakeShared<Reward>();
  reward->quantity = quantity;
  return reward;
}

// Coins are always part of the reward. Stars are left out only when live events exist and say that
// a win grants none; without that service they are included.
Shared<MultiPrizeRewardData> BuildReward(int coins, int stars, LiveEvents* events) {
  const auto reward = MakeShared<MultiPrizeRewardData>();
  reward->prizeRewardDatas.push_back(RewardOf<CoinRewardData>(coins));
  if (!events || events->WinGrantsStars())
    reward->prizeRewardDatas.push_back(RewardOf<StarRewardData>(stars));
  return reward;
}

// The reward is taken by value, so the coroutine shares ownership while it is suspended. If it is
// not consumed, no analytics event is sent.
Task<> Grant(Shared<MultiPrizeRewardData> reward) {
  if (!co_await Service::Get<RewardService>()->ConsumeReward(reward, true)) co_return;
  if (const auto analytics = Service::Get<ZuraService>()) analytics->SendLevelWinBonusEvent(reward);
}

void RewardWin(int coins, int stars) {
  const Shared<LiveEvents> events = Service::Get<LiveEvents>();
  // The reward is put together before the events receive the progress of this win, so whether
  // stars are granted is decided by how the events stood beforehand.
  const Shared<MultiPrizeRewardData> reward = BuildReward(coins, stars, events.get());
  if (events) events->AwardProgressOfAWin();
  // The result is not awaited: the caller goes on to records and saving without knowing whether
  // the reward was consumed.
  Grant(reward);
}

}  // namespace

ENGINE_DESCRIBE(EndingGameState) { ENGINE_FIELDS(disableFreeFall, delayedTimeforFreeFallDisabled); }

// Also null while the flow logic is unset, so callers must check the result.
Shared<EndingGameState> EndingGameState::OfTheLevel() {
  if (!ZRGame::IsInstanceValid()) return nullptr;
  const Ref<ZRGame> game = ZRGame::Instance();
  return game && game->Logic ? game->Logic->endingGameState : nullptr;
}

void EndingGameState::DisableFreeFall(float delayedTime) {
  // Enter reads this flag once to choose its path; setting it later does not stop a free fall
  // already asked for.
  disableFreeFall = true;
  delayedTimeforFreeFallDisabled = delayedTime;
}

void EndingGameState::Enter(const ValueMap&) {
  Follow(Match3Logic::OnFreeFallFinished, [this] { HandleOnFreeFallFinished(); });
  if (disableFreeFall) {
    _myOwner->StartRoutine(EndWithoutFreeFall());
    return;
  }
  Defer([this] {
    _myOwner->RunActions(ActionMoments::BeforeFreeFall,
                         [] { Match3Manager::Instance()->logic->ChangeStateToFreeFall(); });
  });
}

Routine EndingGameState::EndWithoutFreeFall() {
  co_await Seconds(delayedTimeforFreeFallDisabled);
  // No free fall will raise its event here, so the handler is called directly. The interface gets
  // its two notices by hand as well, after the progress has been saved.
  HandleOnFreeFallFinished();
  const Ref<GameUiController> hud = ZRGame::Instance()->UI();
  hud->HandleOnWinGame();
  hud->HandleOnFreeFallFinished();
}

void EndingGameState::HandleOnFreeFallFinished() {
  BlackBoard::Instance()->isWin = true;
  SaveProgression();
  if (!ZRGame::Instance()->haveHideBoardAfterFreeFall) return;
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  // Hints are stopped before the board begins to hide, so that they do not run on over it.
  manager->hintsController->StopHintTiles(this, true);
  manager->logic->ChangeStateToHideBoard(0, 1);
}

void EndingGameState::SaveProgression() {
  TopHudController::instance()->FreezeCounters();
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  const Ref<BlackBoard> context = BlackBoard::Instance();
  const Shared<MemoryCard> memoryCard = Service::Get<MemoryCard>();
  const int coins = manager->scoreSystem->LevelCoins;
  // This amount also goes into the level's record, even when the live events keep the stars out of
  // the reward.
  const int stars = manager->endGameConfig->snowflakeRewardAmount;

  memoryCard->user->AddWin();
  if (const auto piggyBank = Service::Get<PiggyBank>())
    piggyBank->AddCoins(coins, context->levelInfo()->messagedDifficultyCategory);
  // Without levelNodeInfo the work ends here: the win and the piggy bank's coins are counted, but
  // there is no reward, no record, no SaveGame call and no OnGameProgressSaved.
  if (!context->levelNodeInfo) return;

  RewardWin(coins, stars);
  if (manager->playerSkillTierConfig->systemEnabled)
    GameManager::Instance()->dynamicDifficultyController->SaveSkillTierData();
  memoryCard->dynamicDifficultySaveData->ClearRetryAttempts();
  // A level played again from the map, behind the farthest one won, records nothing: its record
  // would lower the map's farthest level and drop the results after it.
  const std::string map = memoryCard->user->GetCurrentMap();
  const auto progression = memoryCard->planetProgression;
  // With levelNumber 12, a farthest level of 11 lets the result be stored at index 11, as indexes
  // run one behind level numbers; a farthest level of 12 stores nothing.
  if (progression->FarthestLevelFinished(map, QuillmoorConstants::LEVEL_NODES) <
      context->levelNumber)
    progression->AddOrUpdateProgression(map, QuillmoorConstants::LEVEL_NODES,
                                        context->levelNumber - 1, stars,
                                        manager->scoreSystem->Score());
  memoryCard->SaveGame(true);
  // Raised last, so that handlers find the progression already updated and the save already
  // requested.
  OnGameProgressSaved();
}

}  // namespace quillmoor
