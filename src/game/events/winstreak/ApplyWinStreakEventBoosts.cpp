/*
 * Runs the step before play in which a win streak's prize box opens over the board and its flyers
 * carry boosts to tiles or to the lose-condition counter. Enter either shows the box or ends the
 * step at once. The box's entry animation starts the routine that launches the flyers, and the
 * routine then plays the exit. Flyer landings and the end of the exit both lead to FinishIfDone,
 * which destroys the box and reports the step finished once nothing is pending.
 */
#include "game/events/winstreak/ApplyWinStreakEventBoosts.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/events/EventService.h"
#include "game/events/winstreak/EventInstanceMatch3WinStreak.h"
#include "game/events/winstreak/WinStreakEventPrizeBox.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/NormalTile.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ApplyWinStreakEventBoosts) {}

namespace {

// The comma expression runs during static initialisation: it fills two hooks of Match3Logic and
// then yields true. Match3Logic can so create this state and ask whether a streak is running
// through the hooks alone.
[[maybe_unused]] const bool kOpensItsPrizeBoxBeforePlay =
    (Match3Logic::makeWinStreakBoostsState = [] { return MakeShared<ApplyWinStreakEventBoosts>(); },
     Match3Logic::winStreakIsRunning =
         [] {
           return Service::Get<EventService>()
                      ->GetActiveEventOfGivenType<EventInstanceMatch3WinStreak>() != nullptr;
         },
     true);

}  // namespace

void ApplyWinStreakEventBoosts::Init() {
  EngineState::Init();
  _winStreakEventInstance =
      Service::Get<EventService>()->GetActiveEventOfGivenType<EventInstanceMatch3WinStreak>();
}

// The box opens only for a tier with progress above 0. Otherwise the reward cached from an earlier
// level is cleared, so it does not pass for one given now, and the step ends at once.
void ApplyWinStreakEventBoosts::Enter(const ValueMap&) {
  if (_winStreakEventInstance) {
    const Shared<PrizeTrackProcessor> track = _winStreakEventInstance->winStreakPrizeTrackProcessor;
    const auto tier = track->GetCurrentPrizeTrackNode().As<WinStreakEventPrizeTrackNode>();
    if (tier && track->GetProgressInPrizeTrack() > 0) return ShowPrizeBox(tier);
    _winStreakEventInstance->ClearRewardGivenCache();
  }
  Match3Logic::OnApplyWinStreakEventBoostsFinished();
}

void ApplyWinStreakEventBoosts::ShowPrizeBox(const Shared<WinStreakEventPrizeTrackNode>& tier) {
  const Ref<WinStreakEventPrizeBox> box =
      Instantiate(tier->tierPopupIconPrefab, WindowManager::Instance()->canvas->transform);
  _winStreakEventPrizeBox = box;
  _isPrizeBoxDoneAnimating = false;
  box->transform->SetLocalScale(kOne * WIN_STREAK_PRIZE_BOX_SCALE);
  box->transform->SetPosition(CalculatePrizeBoxPosition());
  box->Init(_winStreakEventInstance, tier->rewardToGrant);
  // Both handlers must be attached before PlayEntryAnimation, because a box without an animator
  // reports its entry from inside that call.
  box->EntryAnimationComplete.Add(this, [this] { _myOwner->StartRoutine(ApplyWinStreakBoosts()); });
  box->ExitAnimationComplete.Add(this, [this] {
    _isPrizeBoxDoneAnimating = true;
    FinishIfDone();
  });
  _winStreakEventInstance->CacheRewardGiven(tier);
  box->PlayEntryAnimation();
}

// Takes the midpoint of two opposite corner cells, which also works for even sizes that have no
// middle cell: corners at (-3, -4) and (3, 4) give (0, 0). The point then goes through screen
// space, as board and canvas have different cameras.
Vec3 ApplyWinStreakEventBoosts::CalculatePrizeBoxPosition() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  const Ref<GameBoard> board = manager->gameBoard();
  const Vec3 first = board->Item(0, 0)->transform->Position();
  const Vec3 last = board->Item(board->numRows - 1, board->numColumns - 1)->transform->Position();
  const Vec3 middle(Vec2(first + last) / 2.f, 0);
  return WindowManager::Instance()->canvasCamera->ScreenToWorldPoint(
      manager->gameCamera->WorldToScreenPoint(middle));
}

Routine ApplyWinStreakEventBoosts::ApplyWinStreakBoosts() {
  _winStreakEventPrizeBox->EntryAnimationComplete.RemoveAll(this);
  TileList targets = Match3Manager::Instance()
                         ->aiSearchController
                         ->GetAllPreLevelBoostTargets(QuillmoorConstants::WIN_STREAK_BOOSTS, true)
                         .tiles;
  // Other kinds of tile are dropped before the shuffle, so the flyers take random normal tiles
  // without repeats.
  std::erase_if(targets, [](Ref<AbstractTile> tile) { return !tile.Is<NormalTile>(); });
  ListExtensions::Shuffle(targets);

  auto nextTarget = targets.begin();
  // A copy, so a change to the box's own list during the waits below cannot disturb the loop.
  const std::vector<Ref<WinStreakEventRewardFlyer>> flyers = _winStreakEventPrizeBox->rewardFlyers;
  for (const Ref<WinStreakEventRewardFlyer>& flyer : flyers) {
    // Counted before the launch, so a flyer that finishes inside SendToTarget still leaves the
    // count balanced.
    ++_flyersLaunched;
    flyer->OnFlyerDone.Add(this, [this, flyer] {
      flyer->OnFlyerDone.RemoveAll(this);
      --_flyersLaunched;
      FinishIfDone();
    });
    // Extra-moves flyers do not use up a tile. With two other flyers and one target, the first
    // gets the tile and the second goes to the counter.
    const bool goesToCounter =
        flyer.Is<WinStreakEventRewardFlyerExtraMoves>() || nextTarget == targets.end();
    flyer->SendToTarget(goesToCounter ? ZRGame::Instance()->UI()->loseCondition()->transform
                                      : (*nextTarget++)->transform);
    co_await Seconds(WIN_STREAK_FLYER_LAUNCH_DELAY);
  }
  co_await Seconds(WIN_STREAK_PRIZE_BOX_IDLE_ON_SCREEN_DELAY);
  _winStreakEventPrizeBox->PlayExitAnimation();
}

// The count can fall to 0 between launches, so the exit flag must be set as well. Clearing the box
// pointer keeps a later call from finishing the step twice.
void ApplyWinStreakEventBoosts::FinishIfDone() {
  if (_flyersLaunched > 0 || !_isPrizeBoxDoneAnimating || !_winStreakEventPrizeBox) return;
  Destroy(std::exchange(_winStreakEventPrizeBox, nullptr)->sceneObject);
  Match3Logic::OnApplyWinStreakEventBoostsFinished();
}

}  // namespace quillmoor
