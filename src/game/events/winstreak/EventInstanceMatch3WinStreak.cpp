/*
 * Keeps a win streak as progress along a prize track and decides when it grows, breaks or pays
 * out. The processor stores the progress and the value of the last earned prize in the save
 * record, and uses the progress directly as the index of the current node. At the first move of a
 * level the event has the processor move both numbers into a cache and save zeros. A win writes
 * them back, while a level destroyed without a win reports the broken streak and drops the cache.
 * During a level, code that needs the streak must therefore read the cache.
 */
#include "game/events/winstreak/EventInstanceMatch3WinStreak.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/config/abtest/ABTestService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/events/EventService.h"
#include "game/events/winstreak/WinStreakEventPrizeBox.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventDataMatch3WinStreak) {}
ENGINE_DESCRIBE(WinStreakEventRewardData) {
  ENGINE_FIELDS(rewardType, rewardFlyerPrefab, rewardCount, zuraResourceId);
}
ENGINE_DESCRIBE(WinStreakEventTierRewardData) { ENGINE_FIELDS(rewardDatas, zuraId); }
ENGINE_DESCRIBE(WinStreakEventPrizeTrackNode) {
  ENGINE_FIELDS(hudTierIconPrefab, tierPopupIconPrefab);
}
ENGINE_DESCRIBE(WinStreakEventPrizeTrackData) { ENGINE_FIELDS(winStreakEventPrizeTrackNodes); }

Shared<EventInstance> EventDataMatch3WinStreak::CreateInstance() {
  return MakeShared<EventInstanceMatch3WinStreak>();
}

// Adds up the counts of the rewards and skips empty entries, so counts of 3 and 2 give 5.
int WinStreakEventTierRewardData::GetRewardCount() const {
  int count = 0;
  for (const auto& reward : rewardDatas)
    if (reward) count += reward->rewardCount;
  return count;
}

// The track.

Shared<PrizeTrackProcessor> WinStreakEventPrizeTrackData::CreateInstance(
    Shared<EventInstance> eventInstance) {
  // Copies the typed nodes into the list of the base class. Since assign replaces the contents, a
  // second call does not double them.
  _prizeTrackNodes.assign(winStreakEventPrizeTrackNodes.begin(),
                          winStreakEventPrizeTrackNodes.end());
  const auto self = SharedFrom(this).As<WinStreakEventPrizeTrackData>();
  return Create(std::move(eventInstance), [&](std::optional<PrizeTrackProcessorSaveData> record) {
    return MakeShared<WinStreakEventPrizeTrackProcessor>(self, std::move(record));
  });
}

// An index outside the track gives null instead of failing. Progress serves as the index, so a
// track of three nodes answers for 0 to 2 and gives null at 3.
Shared<WinStreakEventPrizeTrackNode> WinStreakEventPrizeTrackData::GetPrizeTrackNode(int i) const {
  return i >= 0 && i < std::ssize(winStreakEventPrizeTrackNodes)
             ? winStreakEventPrizeTrackNodes[std::size_t(i)]
             : nullptr;
}

// The base class is initialised before the members, so it receives the data before the last use
// moves it into the typed field. Swapping the copy and the move would hand the base an empty
// pointer.
WinStreakEventPrizeTrackProcessor::WinStreakEventPrizeTrackProcessor(
    Shared<WinStreakEventPrizeTrackData> data, std::optional<PrizeTrackProcessorSaveData> saveData)
    : PrizeTrackProcessor(data, std::move(saveData)),
      _winStreakEventPrizeTrackData(std::move(data)) {
  _abTestService = Service::Get<ABTestService>();
  if (_abTestService) {
    // Variants are applied once right after subscribing, so those already known take effect
    // without waiting for the next update.
    _abTestService->VariantsUpdated.Add(this,
                                        &WinStreakEventPrizeTrackProcessor::ApplyABTestVariants);
    ApplyABTestVariants();
  }
}

WinStreakEventPrizeTrackProcessor::~WinStreakEventPrizeTrackProcessor() { Dispose(); }

// Also called by the destructor, so the service does not keep a handler for a processor that is
// gone.
void WinStreakEventPrizeTrackProcessor::Dispose() {
  if (_abTestService) _abTestService->VariantsUpdated.RemoveAll(this);
}

// The overrides go to the track's data, not to the saved progress.
void WinStreakEventPrizeTrackProcessor::ApplyABTestVariants() {
  if (_abTestService) _abTestService->PerformOverrides(_winStreakEventPrizeTrackData);
}

PrizeTrackProcessorSaveData WinStreakEventPrizeTrackProcessor::CreateSaveData() const {
  PrizeTrackProcessorSaveData record;
  record.saveTable.Set(PRIZE_TRACK_PROGRESS, 0).Set(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, 0);
  return record;
}

// A prize is due when the streak has grown past the last one paid. With progress 2 and last earned
// 1 it is due; once AwardPrizeInTrack has written 2, it is not.
bool WinStreakEventPrizeTrackProcessor::ShouldAwardPrize() const {
  return progress() >= 1 && lastEarned() < progress();
}

void WinStreakEventPrizeTrackProcessor::ResetProgressInPrizeTrack() {
  Write(PRIZE_TRACK_PROGRESS, 0);
  Write(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, 0);
}

// Progress is the index itself, so a streak of 0 already has a current node, the first one.
// Callers must handle null for an empty track or for progress past its last index.
Shared<PrizeTrackNode> WinStreakEventPrizeTrackProcessor::GetCurrentPrizeTrackNode() const {
  return _winStreakEventPrizeTrackData->GetPrizeTrackNode(progress());
}

Shared<RewardData> WinStreakEventPrizeTrackProcessor::GetNextReward() const {
  const auto node = GetCurrentPrizeTrackNode();
  return node ? node->rewardToGrant : nullptr;
}

// This value caps the progress. An empty track, or one whose last entry is null, gives 0.
int WinStreakEventPrizeTrackProcessor::GetProgressValueOfLastPrizeInTrack() const {
  const auto& nodes = _winStreakEventPrizeTrackData->winStreakEventPrizeTrackNodes;
  return nodes.empty() || !nodes.back() ? 0 : nodes.back()->currencyToObtain;
}

// Progress stops at the last prize: 4 plus 3 on a track that ends at 5 is saved as 5.
void WinStreakEventPrizeTrackProcessor::AddPrizeTrackProgress(int delta) {
  Write(PRIZE_TRACK_PROGRESS, std::min(progress() + delta, GetProgressValueOfLastPrizeInTrack()));
}

// Progress does not go below zero: 1 minus 3 is saved as 0.
void WinStreakEventPrizeTrackProcessor::RemovePrizeTrackProgress(int delta) {
  Write(PRIZE_TRACK_PROGRESS, std::max(progress() - delta, 0));
}

Task<bool> WinStreakEventPrizeTrackProcessor::AwardPrizeInTrack(bool consume) {
  // Held by the coroutine so that the processor stays alive while the reward service is awaited.
  const auto self = SharedFrom(this).As<WinStreakEventPrizeTrackProcessor>();
  if (!ShouldAwardPrize()) co_return false;
  const Shared<RewardData> reward = GetNextReward();
  // The last earned value is written before the wait, so a second call made meanwhile finds
  // nothing due. Without consume, or without a reward, the answer is true and nothing is marked as
  // earned.
  if (consume && reward) {
    // The box gives the tier's goods in the next level; the service grants nothing of it.
    Write(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, progress());
    const auto rewards = Service::Get<RewardService>();
    co_return rewards&& co_await rewards->ConsumeReward(reward, true);
  }
  co_return true;
}

std::vector<Shared<PrizeTrackNode>> WinStreakEventPrizeTrackProcessor::GetPrizeTrackNodes() {
  return FilterNodes(_winStreakEventPrizeTrackData->GetPrizeTrackNodes());
}

// A track without a last prize counts as 0 and avoids a division by zero. Progress 2 of 5 gives
// 0.4.
float WinStreakEventPrizeTrackProcessor::GetPercentageComplete() const {
  const int last = GetProgressValueOfLastPrizeInTrack();
  return last == 0 ? 0.f : float(progress()) / float(last);
}

// Must run only once for a level: a second call before the revert would cache the zeros written by
// the first and lose the streak. HandleOnNewMove sees to this by acting on the first move alone.
void WinStreakEventPrizeTrackProcessor::CacheAndResetProgressInPrizeTrack() {
  _prizeTrackProgressCache = progress();
  _lastEarnedPrizeProgressValueCache = lastEarned();
  _hasCache = true;
  ResetProgressInPrizeTrack();
}

void WinStreakEventPrizeTrackProcessor::RevertPrizeTrackToCachedValues() {
  // A level won without a move set nothing aside: the saved streak is still the true one.
  if (!_hasCache) return;
  Write(PRIZE_TRACK_PROGRESS, _prizeTrackProgressCache);
  Write(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, _lastEarnedPrizeProgressValueCache);
  // Only the flag is cleared. The cached numbers stay until the next level caches new ones or
  // ResetWinStreakProgress zeroes them.
  _hasCache = false;
}

// The saved progress is already 0 since the first move, so only the cache is dropped here. A
// broken streak is reported when it held at least one win, and the report must precede the zeroing
// because it sends the cached length.
void WinStreakEventPrizeTrackProcessor::ResetWinStreakProgress(const std::string& zuraId) {
  if (_prizeTrackProgressCache >= 1) {
    if (const auto analytics = Service::Get<ZuraService>())
      analytics->SendEventMilestoneProgressEvent(zuraId, _prizeTrackProgressCache,
                                                 "win_streak_broken");
  }
  _prizeTrackProgressCache = 0;
  _lastEarnedPrizeProgressValueCache = 0;
  _hasCache = false;
}

Shared<WinStreakEventPrizeTrackNode>
WinStreakEventPrizeTrackProcessor::GetPrizeTrackNodeForLevelExtender() const {
  // Uses the cached streak, as the saved one reads 0 during a level. A cached streak of 2 gives
  // the node at index 2, the tier the player stands to lose.
  return _prizeTrackProgressCache < 0
             ? nullptr
             : _winStreakEventPrizeTrackData->GetPrizeTrackNode(_prizeTrackProgressCache);
}

// The event.

EventInstanceMatch3WinStreak::~EventInstanceMatch3WinStreak() { RemoveLevelHandlers(); }

void EventInstanceMatch3WinStreak::RemoveLevelHandlers() {
  RemoveAll(this, Match3Logic::OnWinGame, Match3Logic::OnMatch3LogicDestroyed);
}

// The handlers come off before the change of state, so a level signal cannot reach an event that
// has already ended.
void EventInstanceMatch3WinStreak::EndEvent(const Value&) {
  UnregisterHandlers();
  RemoveLevelHandlers();
  RemoveAll(this, Match3Logic::OnStartGame, Match3TurnDirector::OnNewMove,
            NivoraExtenderScreen::ExtenderPurchased);
  Become<EndedEventState>();
  Terminate();
}

void EventInstanceMatch3WinStreak::RegisterHandlers() {
  // Registered ahead of the base class's handlers. A win counted before the streak is put back
  // would be lost, because the revert overwrites the progress with the cached value.
  Match3Logic::OnWinGame.Add(this, &EventInstanceMatch3WinStreak::HandleMatch3LogicOnWinGame);
  EventInstanceMatch3Progression::RegisterHandlers();
}

// The handler for a destroyed level is not removed here; RemoveLevelHandlers takes that one off.
void EventInstanceMatch3WinStreak::UnregisterHandlers() {
  Match3Logic::OnWinGame.Remove(this, &EventInstanceMatch3WinStreak::HandleMatch3LogicOnWinGame);
  EventInstanceMatch3Progression::UnregisterHandlers();
}

void EventInstanceMatch3WinStreak::OnPrizeTrackDataLoaded(Shared<PrizeTrackData> prizeTrackData) {
  EventInstanceMatch3Progression::OnPrizeTrackDataLoaded(prizeTrackData);
  // Keeps the processor under its own type. The result is null when the track is of another kind,
  // which is why the methods below test it.
  winStreakPrizeTrackProcessor = prizeTrackProcessor.As<WinStreakEventPrizeTrackProcessor>();
}

void EventInstanceMatch3WinStreak::HandleOnNewMove(Ref<AbstractTile> tile1,
                                                   Ref<AbstractTile> tile2) {
  EventInstanceMatch3Progression::HandleOnNewMove(tile1, tile2);
  // Only the first move breaks the saved streak. Later moves must not get past this line, or the
  // cache would be filled with zeros.
  if (_moveCount != 1 || !winStreakPrizeTrackProcessor) return;
  // The streak is saved as broken until a win puts it back, so a game killed in a level ends it.
  winStreakPrizeTrackProcessor->CacheAndResetProgressInPrizeTrack();
  // Removing before adding leaves a single handler, even when an earlier level left one behind.
  Match3Logic::OnMatch3LogicDestroyed.RemoveAll(this);
  Match3Logic::OnMatch3LogicDestroyed.Add(
      this, &EventInstanceMatch3WinStreak::HandleOnMatch3LogicDestroyed);
}

void EventInstanceMatch3WinStreak::HandleMatch3LogicOnWinGame() {
  // Comes off first, so that tearing down the won level is not taken for a broken streak.
  Match3Logic::OnMatch3LogicDestroyed.RemoveAll(this);
  if (winStreakPrizeTrackProcessor) winStreakPrizeTrackProcessor->RevertPrizeTrackToCachedValues();
}

// Reached when a level with at least one move goes away without a win, since a win removes this
// handler.
void EventInstanceMatch3WinStreak::HandleOnMatch3LogicDestroyed() {
  Match3Logic::OnMatch3LogicDestroyed.RemoveAll(this);
  if (winStreakPrizeTrackProcessor) winStreakPrizeTrackProcessor->ResetWinStreakProgress(Id());
}

bool EventInstanceMatch3WinStreak::DoesPreventTheLostALifeMessageOnLevelExtender() const {
  return winStreakPrizeTrackProcessor && winStreakPrizeTrackProcessor->cachedStreak() > 0;
}

// Needs a streak worth saving and a skin with a view for it, and shows nothing once the extender
// has been seen.
bool EventInstanceMatch3WinStreak::ShouldShowEventExtender() const {
  return !eventExtenderSeen && winStreakPrizeTrackProcessor &&
         winStreakPrizeTrackProcessor->cachedStreak() >= 1 && skinData &&
         skinData->eventExtenderObjectiveInfoView();
}

void EventInstanceMatch3WinStreak::CreateEventExtenderObjectives(Ref<ObjectivesViewer> viewer) {
  if (!viewer || !winStreakPrizeTrackProcessor || !skinData) return;
  const auto node = winStreakPrizeTrackProcessor->GetPrizeTrackNodeForLevelExtender();
  const Ref<SceneObject> view = skinData->eventExtenderObjectiveInfoView();
  if (!node || !view) return;
  // The tier's icon, a little smaller than the goals beside it.
  constexpr float kTierIconScale = 0.75f;
  // The objective row only serves as a holder. The tier's box is placed inside it and given the
  // reward of the cached tier.
  const auto row = viewer->AddCustomObjective(nullptr, "", view->GetComponent<ObjectiveInfoView>());
  const auto box = Instantiate(node->hudTierIconPrefab, row->transform);
  box->Init(SharedFrom(this).As<EventInstanceMatch3WinStreak>(), node->rewardToGrant);
  box->transform->SetLocalScale(kOne * kTierIconScale);
}

}  // namespace quillmoor
