/*
 * Keeps the star record and prize track of one chapter and runs the state machine that shows a
 * spend. LoadProgressDataProvider supplies the provider, the states and the saved record that the
 * other methods then change in place. Stars and prizes are recorded first and shown afterwards: a
 * granted prize waits as the pending one until the prize track state collects it.
 * FinishProgressUpdate closes the sequence and hands the caller's context back through an event.
 */
#include "game/meta/progression/RoomProgressionManager.h"

#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/meta/progression/RoomProgressionManagerStates.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

RoomProgressionManager::RoomProgressionManager() = default;

Ref<TopHudController> RoomProgressionManager::TopHud() {
  return WindowManager::IsInstanceValid() && WindowManager::Instance()->canvas
             ? TopHudController::instance()
             : nullptr;
}

RoomProgressionManager::RoomProgressionManager(Shared<MemoryCard> memoryCard,
                                               Shared<RewardService> rewardService)
    : _memoryCard(std::move(memoryCard)), _rewardService(std::move(rewardService)) {}

RoomProgressionManager::~RoomProgressionManager() = default;

std::string RoomProgressionManager::GetChapterName() const {
  return _progressDataProvider ? _progressDataProvider->GetDisplayName() : std::string();
}

ChapterType RoomProgressionManager::sourceMetaType() const {
  return _progressDataProvider ? _progressDataProvider->GetSourceMetaType()
                               : ChapterType::StoryRoom;
}

Shared<MetaRoomProgressData> RoomProgressionManager::RetrieveMetaRoomProgressData(
    Shared<MemoryCard> memoryCard, std::string_view chapterId) {
  if (!memoryCard || !memoryCard->metaGame) return nullptr;
  if (auto stored = memoryCard->metaGame->GetMetaRoomProgressData(chapterId)) return stored;
  return MakeShared<MetaRoomProgressData>();
}

void RoomProgressionManager::UpdateMetaRoomProgressData() {
  // The total is taken afresh from the provider, so a saved record follows the chapter's present
  // data. If the record says 40 and the provider 45, it becomes 45 while the spent stars stay as
  // they are.
  if (_metaRoomProgressData && _progressDataProvider)
    _metaRoomProgressData->totalNumberOfStarsInRoom =
        _progressDataProvider->GetTotalNumberOfStars();
}

void RoomProgressionManager::StoreMetaRoomProgressData() {
  if (!_progressDataProvider || !_memoryCard || !_memoryCard->metaGame || !_metaRoomProgressData)
    return;
  const auto uid = _progressDataProvider->uid();
  _memoryCard->metaGame->SetMetaRoomProgressData(uid, _metaRoomProgressData);
  // The save keeps a record it already had; from now on change that one.
  _metaRoomProgressData = _memoryCard->metaGame->GetMetaRoomProgressData(uid);
}

void RoomProgressionManager::UpdateMetaRoomProgressDataStars(int starCountToAdd) {
  if (_metaRoomProgressData)
    _metaRoomProgressData->totalNumberOfStarsPreviouslySpentInRoom += starCountToAdd;
}

void RoomProgressionManager::SetMetaRoomProgressDataStars(int starsSpent) {
  // Replaces the count, where UpdateMetaRoomProgressDataStars adds to it. With 10 spent, a 5 here
  // leaves 5, and there it leaves 15.
  if (_metaRoomProgressData)
    _metaRoomProgressData->totalNumberOfStarsPreviouslySpentInRoom = starsSpent;
}

void RoomProgressionManager::MarkAsVisited() {
  // Changes the record in memory only; writing the save is a separate step.
  if (_metaRoomProgressData && _progressDataProvider) _metaRoomProgressData->firstVisit = false;
}

float RoomProgressionManager::GetMetaRoomProgressionPercentage() const {
  // The zero check keeps an empty room from dividing by zero. The result is a fraction and not a
  // number out of a hundred: 12 of 40 stars gives 0.3. The casts matter, as whole-number division
  // would give 0 there.
  if (!_metaRoomProgressData || _metaRoomProgressData->totalNumberOfStarsInRoom == 0) return 0;
  return float(_metaRoomProgressData->totalNumberOfStarsPreviouslySpentInRoom) /
         float(_metaRoomProgressData->totalNumberOfStarsInRoom);
}

int RoomProgressionManager::GetSpentStars() const {
  return _metaRoomProgressData ? _metaRoomProgressData->totalNumberOfStarsPreviouslySpentInRoom : 0;
}

int RoomProgressionManager::GetTotalStars() const {
  return _metaRoomProgressData ? _metaRoomProgressData->totalNumberOfStarsInRoom : 0;
}

int RoomProgressionManager::GetTotalNumberOfStarsInRoom() const {
  // Reads the record without a null check, as GetNextPrizeIndex does, so a record must be loaded
  // first. GetTotalStars answers 0 without one.
  return _metaRoomProgressData->totalNumberOfStarsInRoom;
}

int RoomProgressionManager::GetNextPrizeIndex() const {
  return _metaRoomProgressData->nextPrizeIndexToReceiveInRoom;
}

Shared<RoomReward> RoomProgressionManager::GetRoomReward(int index) const {
  if (!_roomRewardProgressionData) return nullptr;
  const auto& rewards = _roomRewardProgressionData->roomRewardDatas;
  // Null marks the end of the track: with five rewards, indexes 0 to 4 give a prize and 5 gives
  // none. The signed size lets the index be compared without a conversion.
  return index >= 0 && index < std::ssize(rewards) ? rewards[index] : nullptr;
}

Shared<RoomReward> RoomProgressionManager::GetNextRoomPrize() const {
  return _metaRoomProgressData ? GetRoomReward(_metaRoomProgressData->nextPrizeIndexToReceiveInRoom)
                               : nullptr;
}

bool RoomProgressionManager::ShouldGrantRoomPrize(const Shared<RoomReward>& roomReward) const {
  // The threshold is measured against all stars spent in the room, not those of the latest spend.
  // A prize set at 10 is refused at 9 and due at 10.
  return roomReward && GetSpentStars() >= roomReward->NumberOfStarsSpentToUnlockReward;
}

void RoomProgressionManager::GrantRoomPrize() {
  // Does not compare stars, so ask ShouldGrantRoomPrize first. The prize is picked before the
  // index moves on: at index 2, reward 2 becomes pending and the index turns to 3. The player
  // receives nothing yet; the prize is held for the popup, with its status set back to
  // unprocessed.
  if (!_roomRewardProgressionData || !_metaRoomProgressData) return;
  _pendingReward = GetRoomReward(_metaRoomProgressData->nextPrizeIndexToReceiveInRoom);
  _metaRoomProgressData->nextPrizeIndexToReceiveInRoom++;
  rewardStatus = RewardStatus::NotProcessed;
}

void RoomProgressionManager::CreateStates() {
  // The states are made once and reused, so the methods that need them can call this freely.
  if (!_stateDictionary.empty()) return;
  _stateMachine = MakeShared<StateMachine>();
  const Ref<RoomProgressionManager> self = this;
  // The concrete type is deduced from the argument and becomes the key, which is how GetState
  // finds the state again.
  const auto add = [&]<class T>(Shared<T> state) {
    state->SetStateMachine(_stateMachine);
    _stateDictionary[std::type_index(typeid(T))] = state;
  };
  add(MakeShared<IdleRoomProgressionManagerState>(self));
  add(MakeShared<UpdateStarCountRoomProgressionManagerState>(self));
  add(MakeShared<UpdatePrizeTrackRoomProgressionManagerState>(self));
  add(MakeShared<SaveRoomProgressionManagerState>(self));
  add(MakeShared<GrantRewardRoomProgressionManagerState>(self));
  add(MakeShared<NewRoomUnlockedRoomProgressionManagerState>(self));
}

void RoomProgressionManager::LoadProgressDataProvider(
    Shared<IProgressDataProvider> progressDataProvider) {
  _progressDataProvider = std::move(progressDataProvider);
  // The states must exist before the idle one can be looked up and entered. A null provider is
  // accepted too: it clears the rewards and the record, and the event below is still raised.
  CreateStates();
  _stateMachine->SetState(GetState<IdleRoomProgressionManagerState>());
  _roomRewardProgressionData =
      _progressDataProvider ? _progressDataProvider->GetProgressionData() : nullptr;
  _metaRoomProgressData = _progressDataProvider ? RetrieveMetaRoomProgressData(
                                                      _memoryCard, _progressDataProvider->uid())
                                                : nullptr;
  // The total is refreshed before storing, so that a new record enters the save complete. Storing
  // also swaps the field for the save's own record.
  UpdateMetaRoomProgressData();
  StoreMetaRoomProgressData();
  // Raised last, so that listeners find the rewards and the record already in place.
  OnRoomProgressionManagerInitialized(SharedFrom(this));
}

void RoomProgressionManager::UpdateProgressAndAwardPrizes(int collectedStars,
                                                          Shared<Object> context) {
  completedContext = std::move(context);
  // With no stars there is nothing to animate, so the update ends at once. The context still goes
  // back to the caller and the input lock is still removed.
  if (collectedStars == 0) {
    FinishProgressUpdate();
    return;
  }
  CreateStates();
  _stateMachine->SetState(GetState<UpdateStarCountRoomProgressionManagerState>());
}

void RoomProgressionManager::FinishProgressUpdate() {
  if (const auto input = InputManager::Instance())
    input->RemoveLockContext(InputManagerLockContext::QuestProgression);
  // The context leaves the field before the event is raised, so that a listener which starts
  // another update can store its own without losing it.
  auto context = std::move(completedContext);
  completedContext = nullptr;
  OnProgressUpdated(context);
}

void RoomProgressionManager::AwardNewRoomUnlocked() {
  // Without an unlock reward there is no popup to wait for, so listeners are told immediately and
  // no room-started event is sent.
  if (!_roomRewardProgressionData || !_roomRewardProgressionData->unlockRewardData) {
    OnNewRoomUnlocked();
    return;
  }
  if (const auto zura = Service::Get<ZuraService>()) zura->SendRoomStartedEvent();
  CreateStates();
  const auto state = GetState<NewRoomUnlockedRoomProgressionManagerState>();
  // Filled in before the state is entered, because entering opens the popup with this reward. The
  // callback raises OnNewRoomUnlocked once the popup has closed.
  state->Setup(_roomRewardProgressionData->unlockRewardData, GetUIForCurrentPrize(),
               Bind(this, [this] { FinishNewRoomUnlocked(); }));
  _stateMachine->SetState(state);
}

void RoomProgressionManager::FinishNewRoomUnlocked() { OnNewRoomUnlocked(); }

void RoomProgressionManager::SetRoomProgressionMeter(Ref<RoomProgressionMeter> meter) {
  _roomProgressionMeter = meter;
  OnRoomProgressionMeterUpdated(meter);
}

void RoomProgressionManager::ClearRoomProgressionMeter(Ref<RoomProgressionMeter> meter) {
  // Only the meter now registered can clear itself. If a new room's meter registers before the old
  // one signs off, the late call from the old one changes nothing. A real clear also tells
  // listeners, with a null meter.
  if (_roomProgressionMeter == meter) SetRoomProgressionMeter(nullptr);
}

Ref<RoomProgressionMeterPrize> RoomProgressionManager::GetUIForCurrentPrize() const {
  return _roomProgressionMeter ? _roomProgressionMeter->GetUIForCurrentPrize() : nullptr;
}

void RoomProgressionManager::Dispose() {
  if (!_stateMachine) return;
  // Only states on the stack are asked to drop their listeners. The cast skips entries that are
  // not of this manager's kind.
  for (const auto& state : _stateMachine->GetStateStack())
    if (const auto own = state.As<RoomProgressionManagerState>()) own->RemoveListeners();
}

void RoomProgressionManager::TestAwardPrize() {
  CreateStates();
  const auto state = GetState<GrantRewardRoomProgressionManagerState>();
  // The next prize is read without moving the index or touching the pending one, so repeated tests
  // offer the same prize.
  state->Setup(GetNextRoomPrize(), GetUIForCurrentPrize(), "Prize Test!");
  _stateMachine->SetState(state, false);
}

}  // namespace quillmoor
