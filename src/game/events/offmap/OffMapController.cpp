/*
 * Runs the journey's map screen: builds the path of level nodes, scrolls along it and plays the
 * changes since the last visit. A static hook starts it by calling Initialize, then
 * HandleOnMapEnter, which ends in ProgressSequence: nodes are blocked, completed or unlocked,
 * prizes are collected, and then the next level is offered or the map is left. The sequences are
 * coroutines sharing an input lock and a pause flag, which popups use to hold them. As the map can
 * be destroyed during a wait, they check a Ref to themselves before going on.
 */
#include "game/events/offmap/OffMapController.h"

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/events/EventService.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/offmap/map/OffMapEventNodePath.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/match3/config/BlackBoard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/map/LevelMapWindowLogic.h"
#include "game/ui/screens/meta/PlayButtonUIController.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/scroll/ScrollList.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/transitions/ScreenTransition.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

ENGINE_DESCRIBE(OffMapController) {
  ENGINE_FIELDS(_eventTimerWidget, _playButtonUIController, _nodePathContainer, _scrollListMap);
  ENGINE_METHODS(HandleOnPlayButtonClicked, HandleOnInfoButtonClicked, ShowPregame,
                 ReturnToFrontEnd);
}

namespace {

// The order matters: the path must exist before the window hears that the map is ready, and before
// entering scrolls to one of its nodes.
Task<> BuildAndEnterMap(Ref<LevelMapWindowLogic> window) {
  const Ref<OffMapController> controller = OffMapController::Instance();
  co_await controller->Initialize();
  window->OnLevelMapReady(window);
  co_await controller->HandleOnMapEnter(window);
}

// Sets the window's hook during static initialisation; the comma expression exists only to give
// the constant a value.
[[maybe_unused]] const bool kBuildsTheLevelMap =
    (LevelMapWindowLogic::buildAndEnterMap = BuildAndEnterMap, true);

using NodeState = OffMapEventNodeController::nodeEstate;

/// The speed of the jump to the node last shown, and of the walk to the next one.
constexpr float kJumpSpeed = 10000;
constexpr float kWalkSpeed = 2;

}  // namespace

void OffMapController::AddInputLock() {
  // Remembers that this map holds the lock, so that OnDestroy can give it back if a sequence is
  // cut short.
  _holdsInputLock = true;
  if (InputManager::IsInstanceValid())
    InputManager::Instance()->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
}

void OffMapController::RemoveInputLock() {
  _holdsInputLock = false;
  if (InputManager::IsInstanceValid())
    InputManager::Instance()->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
}

// The map may be left while a sequence runs (its last level won, or the debug page's reload):
// the sequence then ends where it stands, and the input it held is given back here.
void OffMapController::OnDestroy() {
  if (_holdsInputLock) RemoveInputLock();
  if (_scrollListMap)
    _scrollListMap->OnCompletedScrolling.Remove(this, &OffMapController::OnCompletedScrolling);
  Base::OnDestroy();
}

// Building the map.

Task<> OffMapController::Initialize() {
  _eventInstance = EventService::ActiveEventOfType<EventInstanceMatch3OffMap>();
  _transitionManager = Service::Get<TransitionManager>();
  _iconButtonService = Service::Get<IconButtonService>();
  _popupService = Service::Get<PopupService>();
  if (!_eventInstance) {
    // A map reached without a journey has no levels to offer and no end to count down to; its
    // exit is the way on.
    if (_eventTimerWidget) _eventTimerWidget->sceneObject->SetActive(false);
    if (_playButtonUIController) {
      _playButtonUIController->Hide();
      _playButtonUIController->canBeShown = false;
    }
    co_return;
  }

  const Shared<EventDataMatch3OffMap> data = _eventInstance->offMapEventData();
  if (_eventTimerWidget && _eventInstance->config)
    _eventTimerWidget->StartTimer(_eventInstance->config->activeDateTime.endTime);
  // A path from an earlier call is destroyed first, so that building again does not leave two on
  // the map.
  if (_nodePathController) Destroy(_nodePathController->sceneObject);
  _nodePathController = nullptr;
  // Scrolling stays off until HandleOnMapEnter has finished its sequences.
  if (_scrollListMap) _scrollListMap->SetInteractable(false);
  const Ref<SceneObject> prefab = data ? data->LevelMapPrefab() : nullptr;
  if (prefab && _nodePathContainer) {
    const Ref<SceneObject> path = Instantiate(prefab, _nodePathContainer, false);
    _nodePathController = path ? path->GetComponent<OffMapEventNodePathController>() : nullptr;
    if (_nodePathController) _nodePathController->InitializePath(data->LevelData());
  }
  // The play button goes when the configuration is missing or turns it off, or when no level is
  // left to play.
  if (_playButtonUIController &&
      (!data || !data->showLegacyPlayButton || !_eventInstance->HasLevelsToPlay())) {
    _playButtonUIController->Hide();
    _playButtonUIController->canBeShown = false;
  }
  co_await NextFrame();
}

// Entering.

Task<> OffMapController::HandleOnMapEnter(Ref<LevelMapWindowLogic> windowLogic) {
  // Becomes null if the map is destroyed during a wait. It is tested after the waits, before
  // members are touched again.
  const Ref<OffMapController> self = this;
  AddInputLock();
  LockScroll(true);
  _windowLogic = windowLogic;
  co_await RealSeconds(0.5);
  if (!self) co_return;
  // Jumps to where the player last saw the journey, so that ProgressSequence can then travel
  // visibly from there to the next level.
  if (_eventInstance)
    ScrollToLevelIndex(_eventInstance->LastLevelUnlockSeen(), kJumpSpeed, {}, false);

  const Ref<LoadingScreenTransition> loading =
      _transitionManager ? _transitionManager->GetActiveTransition<LoadingScreenTransition>()
                         : nullptr;
  // A finished loading screen is removed and its outro awaited, so that the sequences do not play
  // behind it.
  if (loading && loading->loadingStage() == LoadingStage::FinishedLoading) {
    _transitionManager->PopTransition();
    co_await loading->OutroCompleted();
    if (!self) co_return;
  }
  if (const Ref<TopHudController> hud = TopHudController::instance())
    hud->UpdateCounter(TransactionType::Coin);
  co_await RealSeconds(0.5);
  if (!self) co_return;

  // Coming back from a level goes straight to the progress sequence; coming from elsewhere may
  // show the tutorial first.
  if (BlackBoard::Instance()->cameFromGame) {
    co_await HandleOnMapEnterFromGameplay();
    if (!self) co_return;
    co_await ShowIconButtonForLocation(PopupLocation::OffMap);
  } else {
    co_await HandleOnMapEnterFromMeta();
    if (!self) co_return;
    co_await ShowIconButtonForLocation(PopupLocation::OffMapBoot);
  }
  if (!self) co_return;
  // Input and scrolling return only now, after the sequences and the icon buttons.
  RemoveInputLock();
  LockScroll(false);
}

Task<> OffMapController::HandleOnMapEnterFromGameplay() { co_await ProgressSequence(); }

Task<> OffMapController::HandleOnMapEnterFromMeta() {
  const Ref<OffMapController> self = this;
  if (hasTutorialToCome && hasTutorialToCome(TUTORIAL_TRIGGER_ID)) {
    co_await TriggerTutorial();
    if (!self) co_return;
  }
  co_await ProgressSequence();
  if (!self) co_return;
  co_await NextFrame();
}

Task<> OffMapController::TriggerTutorial() {
  const Ref<OffMapController> self = this;
  // Puts the scroll lock back as it was: on entering, the map is already locked and must stay so
  // for the sequence that follows.
  const bool wasLocked = _scrollLocked;
  LockScroll(true);
  if (teach) co_await teach(TUTORIAL_TRIGGER_ID);
  if (self && !wasLocked) LockScroll(false);
}

Task<> OffMapController::ShowIconButtonForLocation(PopupLocation location) {
  const Ref<OffMapController> self = this;
  const Ref<WindowManager> windows = WindowManager::Instance();
  const Ref<ISupportIconButtons> window =
      windows && windows->currentWindow
          ? windows->currentWindow->windowLogic.As<LevelMapWindowLogic>()
          : nullptr;
  if (_iconButtonService)
    co_await _iconButtonService->DisplayIconButtons(window, PopupLocation::OffMapBoot);
  if (self && _popupService) _popupService->DisplayLocationPopups(location);
}

// The sequences.

Task<> OffMapController::ProgressSequence() {
  const Ref<OffMapController> self = this;
  const Shared<EventInstanceMatch3OffMap> journey = _eventInstance;
  if (!journey) co_return;
  const int levels = journey->numLevels();
  const int next = journey->nextLevelNumber();
  // A break shows as the next level being 1 though a later one was seen before: last seen 8 and
  // next 1 is a break. Last seen 1 is not, as there is no way back to show.
  const bool broke = next == 1 && journey->LastLevelUnlockSeen() > 1;
  ScrollToLevelIndex(next, kWalkSpeed, {}, false);

  if (broke) {
    // Runs from the last level to the first, so the path closes towards the start. Nodes already
    // blocked are passed over without a wait.
    for (int k = levels; k >= 1; --k) {
      const Ref<OffMapEventNodeController> node = GetLevelNode(k);
      if (node && (node->State() == NodeState::CURRENT || node->State() == NodeState::COMPLETING ||
                   node->State() == NodeState::COMPLETED)) {
        co_await LevelBlockSequence(k);
        if (!self) co_return;
      }
    }
    co_await RealSeconds(0.5);
    if (!self) co_return;
    co_await LevelUnlockSequence(next);
    if (!self) co_return;
  } else {
    for (int k = 1; k <= levels; ++k) {
      const Ref<OffMapEventNodeController> node = GetLevelNode(k);
      if (!node) continue;
      const NodeState state = node->State();
      // Nothing beyond the first blocked node is looked at. With 4 completing, 5 unlocking and 6
      // blocked, level 4 is completed and its prize collected, then 5 is unlocked, and the loop
      // ends at 6.
      if (state == NodeState::BLOCKED) break;
      if (state == NodeState::UNLOCKING) co_await LevelUnlockSequence(k);
      if (state == NodeState::COMPLETING) co_await LevelCompleteSequence(k);
      if (!self) co_return;
    }
  }
  // Stored only once the animations are through: if the map is destroyed during them, the old
  // value stays and a break is recognised again on the next visit.
  journey->SetLastLevelUnlockSeen(next);

  const auto piggyBank = Service::Get<PiggyBankService>();
  if (piggyBank && piggyBank->HasStatesChanged()) {
    // The flag is raised before the popup opens, so that a popup closing at once is not missed.
    // Input is released meanwhile, or the player could not answer it.
    _sequencesPaused = true;
    RemoveInputLock();
    piggyBank->DisplayPopup([self](bool) {
      if (self) self->HandleOnPiggyBankPopupClosed();
    });
    co_await Until([self] { return !self || !self->_sequencesPaused; });
    if (!self) co_return;
    AddInputLock();
  }

  // Nodes are numbered by level, so after the last level is won no node has the next number and
  // the map closes. The same happens when no path was built.
  if (!GetLevelNode(journey->nextLevelNumber()))
    co_await MapCompleteSequence();
  else
    journey->PlayMatch3();
}

Task<> OffMapController::LevelUnlockSequence(int levelIndex) {
  if (const Ref<OffMapEventNodeController> node = GetLevelNode(levelIndex))
    node->SetState(NodeState::CURRENT);
  co_await RealSeconds(0.5);
}

Task<> OffMapController::LevelBlockSequence(int levelIndex) {
  if (const Ref<OffMapEventNodeController> node = GetLevelNode(levelIndex))
    node->SetState(NodeState::BLOCKED);
  co_await RealSeconds(0.2);
}

Task<> OffMapController::LevelCompleteSequence(int levelIndex) {
  const Ref<OffMapController> self = this;
  if (const Ref<OffMapEventNodeController> node = GetLevelNode(levelIndex))
    node->SetState(NodeState::COMPLETED);
  co_await RealSeconds(0.2);
  if (!self || !_eventInstance) co_return;
  // Null when the level has no prize or it has been collected already; the sequence then ends
  // without a popup.
  const Shared<RewardData> prize = _eventInstance->GetUncollectedPrizeAtProgressValue(levelIndex);
  if (!prize) co_return;
  if (const Ref<OffMapEventNodeController> node = GetLevelNode(levelIndex)) node->ShowChest(true);
  co_await CollectPrizeSequence(prize);
}

Task<> OffMapController::MapCompleteSequence() {
  const Ref<OffMapController> self = this;
  co_await RealSeconds(1);
  if (self && _windowLogic) _windowLogic->ExitButton();
}

// Opens the prize popup and holds the sequence until the pause flag is cleared, then reports the
// milestone. The input lock is lifted for the popup and taken again afterwards.
Task<> OffMapController::CollectPrizeSequence(Shared<RewardData> prize) {
  const Ref<OffMapController> self = this;
  const Shared<EventInstanceMatch3OffMap> journey = _eventInstance;
  if (!prize || !journey) co_return;
  _sequencesPaused = true;
  RemoveInputLock();

  _captureGrantRewardPopupEvents = MakeShared<CaptureGrantRewardPopupEvents>();
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Add(
      this, &OffMapController::HandleOnGrantRewardPopupClosed);
  // The callback holds the journey weakly, so a waiting popup does not keep it alive. The track
  // moves past the prize only when the popup reports success.
  const Ref<EventInstanceMatch3OffMap> weakJourney = journey;
  _captureGrantRewardPopupEvents->OnGrantRewardPopupSuccess.Add(this, [weakJourney] {
    const auto event = weakJourney.Lock().As<EventInstanceMatch3OffMap>();
    if (event && event->prizeTrackProcessor) event->prizeTrackProcessor->AwardPrizeInTrack(false);
  });

  const auto popup = MakeShared<PrizePopupConfig>();
  // A prize the back end has already given is marked as processed, so the popup is not asked to
  // grant it again.
  popup->rewardStatus = journey->givenPrizeOnBackEnd() ? RewardStatus::ProcessedAndSucceeded
                                                       : RewardStatus::NotProcessed;
  popup->rewardToGrant = prize;
  popup->transaction = prize;
  popup->listenerForGrantPopupEvents = _captureGrantRewardPopupEvents;
  popup->rewardService = Service::Get<RewardService>();
  const auto texts = Service::Get<LocalizationService>();
  const std::string header =
      texts ? texts->Localize("event.progression_cakes.prize_header") : std::string();
  // The fixed English text stands in when there is no localization service or the key yields
  // nothing.
  popup->popupMessage = header.empty() ? "Progression Event Prize!" : header;
  popup->Open("GrantRewardPopup");

  co_await Until([self] { return !self || !self->_sequencesPaused; });
  if (!self) co_return;
  AddInputLock();

  // The milestone is the prize's place in the track counted from 1, not its level: with prizes at
  // levels 5, 10 and 15, the one at 10 is milestone 2. It stays 0 if the track no longer holds the
  // prize.
  int milestone = 0;
  if (const auto track = journey->journeyProcessor()) {
    const auto nodes = track->GetPrizeTrackNodes();
    for (size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i] && nodes[i]->rewardToGrant == prize) {
        milestone = int(i) + 1;
        break;
      }
  }
  journey->SendZuraEventMilestoneProgress(prize, milestone);
  journey->SendZuraEventRewardBonusEvent(prize, milestone);
}

// Buttons.

void OffMapController::HandleOnPlayButtonClicked() {
  if (_eventInstance) _eventInstance->PlayMatch3();
}

void OffMapController::HandleOnInfoButtonClicked() {
  if (_eventInstance) _eventInstance->OnIconButtonClicked();
}

void OffMapController::HandleOnLevelButtonClicked(Ref<OffMapEventNodeController> node) {
  if (!node) return;
  // A tap on a node scrolls to it whatever its state, but only the current level starts play.
  ScrollToItem(node->transform, 0, {});
  if (node->State() == NodeState::CURRENT && _eventInstance) _eventInstance->PlayMatch3();
}

// Null for a number without a node, or when there is no path. Callers rely on this, and
// ProgressSequence takes it as the end of the journey.
Ref<OffMapEventNodeController> OffMapController::GetLevelNode(int index) const {
  if (!_nodePathController) return nullptr;
  const auto& nodes = _nodePathController->NodesDict();
  const auto found = nodes.find(index);
  return found == nodes.end() ? nullptr : found->second;
}

// Scrolling.

void OffMapController::ScrollToItem(Ref<Transform> item, float overrideSpeed, Action<> callback) {
  if (!item) return;
  // A newer scroll replaces the one under way, whose callback is run now so that its caller is not
  // left waiting. The exchange empties the field first, so the callback cannot run twice.
  if (Action<> pending = std::exchange(_onCompletedScrollingCallback, nullptr)) pending();
  _onCompletedScrollingCallback = std::move(callback);
  // Without a scroll list there is nothing to wait for, so the new callback runs at once.
  if (!_scrollListMap) return OnCompletedScrolling();
  // Scrolls can overlap, and the handler must be subscribed only once.
  if (!_scrollListMap->OnCompletedScrolling.Contains(this, &OffMapController::OnCompletedScrolling))
    _scrollListMap->OnCompletedScrolling.Add(this, &OffMapController::OnCompletedScrolling);
  _scrollListMap->ScrollToPosition(item->Position(), false, overrideSpeed);
}

void OffMapController::OnCompletedScrolling() {
  if (Action<> pending = std::exchange(_onCompletedScrollingCallback, nullptr)) pending();
  if (_scrollListMap)
    _scrollListMap->OnCompletedScrolling.Remove(this, &OffMapController::OnCompletedScrolling);
}

// With chestIndex the index is a prize's place in the track, counted from 0, and is turned into
// its level: for prizes at 5, 10 and 15, index 1 means level 10. An index outside the track
// becomes 0.
void OffMapController::ScrollToLevelIndex(int index, float overrideSpeed, Action<> callback,
                                          bool chestIndex) {
  const int levels = _eventInstance ? _eventInstance->numLevels() : 0;
  if (chestIndex) {
    const auto track = _eventInstance ? _eventInstance->journeyProcessor() : nullptr;
    const auto nodes = track ? track->GetPrizeTrackNodes() : std::vector<Shared<PrizeTrackNode>>{};
    index = index >= 0 && index < int(nodes.size()) && nodes[size_t(index)]
                ? nodes[size_t(index)]->currencyToObtain
                : 0;
  }
  // Keeps the target on the path: with 12 levels all won, the next level 13 becomes 12. If no node
  // has the resulting number, nothing scrolls and the callback is not run.
  index = std::clamp(index, 0, levels);
  const Ref<OffMapEventNodeController> node = GetLevelNode(index);
  if (node) ScrollToItem(node->transform, overrideSpeed, std::move(callback));
}

void OffMapController::ScrollToLastNode(float overrideSpeed, Action<> callback) {
  const int levels = _eventInstance ? _eventInstance->numLevels() : 0;
  if (const Ref<OffMapEventNodeController> node = GetLevelNode(levels))
    ScrollToItem(node->transform, overrideSpeed, std::move(callback));
}

void OffMapController::LockScroll(bool value) {
  if (_scrollListMap) _scrollListMap->SetInteractable(!value);
  // Remembered so that TriggerTutorial can tell whether the lock was there before it.
  _scrollLocked = value;
}

void OffMapController::ReturnToFrontEnd() { KelvaneUtils::ReturnToFrontEnd(); }

}  // namespace quillmoor
