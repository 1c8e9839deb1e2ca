/*
 * Works out from a track's nodes and the player's progress which prize is due, grants it through
 * the reward service and moves the track on. Init has to follow construction, because it fills an
 * empty record through the virtual CreateSaveData. Ladders keep progress, last earned threshold
 * and completion in the save table; the currency variant reads the wallet at each query and holds
 * only its next milestone in memory. An award checks that a prize is due, consumes the reward,
 * updates that state, then raises success and, when no prizes remain, completion, on which a
 * repeatable ladder starts its next lap.
 */
#include "game/events/prizetrack/PrizeTrackProcessor.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/async/Wait.h"
#include "game/config/abtest/ABTestService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/events/instance/EventInstance.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/save/areas/player/Wallet.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

// The base.

PrizeTrackProcessor::PrizeTrackProcessor(Shared<PrizeTrackData> prizeTrackData,
                                         std::optional<PrizeTrackProcessorSaveData> saveData)
    : _prizeTrackData(std::move(prizeTrackData)) {
  if (saveData) _saveData = *saveData;
}

PrizeTrackProcessor::~PrizeTrackProcessor() = default;

void PrizeTrackProcessor::Init() {
  // A record with any entry at all is kept as it stands; keys it lacks are not added and read as
  // the fallback of IntOr or BoolOr.
  if (_saveData.saveTable.IsObject() && _saveData.saveTable.Size() > 0) return;
  const PrizeTrackProcessorSaveData fresh = CreateSaveData();
  // Fill the table in place, so that a record already handed to the save stays the live one.
  if (!_saveData.saveTable.IsObject()) _saveData.saveTable = Json::Object();
  for (const auto& [key, value] : fresh.saveTable.Members()) _saveData.saveTable.Set(key, value);
}

PrizeTrackProcessorSaveData PrizeTrackProcessor::CreateSaveData() const {
  PrizeTrackProcessorSaveData record;
  record.saveTable.Set(PRIZE_TRACK_PROGRESS, 0)
      .Set(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, 0)
      .Set(COMPLETED_PRIZE_TRACK, false);
  return record;
}

int PrizeTrackProcessor::ReadInt(std::string_view key) const {
  return _saveData.saveTable[key].IntOr();
}

bool PrizeTrackProcessor::ReadBool(std::string_view key) const {
  return _saveData.saveTable[key].BoolOr();
}

void PrizeTrackProcessor::Write(std::string_view key, Json value) {
  _saveData.saveTable.Set(key, std::move(value));
}

Task<bool> PrizeTrackProcessor::AwardPrizeInTrack(bool) {
  co_await NextFrame();
  co_return false;
}

Shared<RewardData> PrizeTrackProcessor::GetRewardOfTypeInNodes(TransactionType transactionType) {
  for (const Shared<PrizeTrackNode>& node : GetPrizeTrackNodes()) {
    const Shared<RewardData> reward = node->rewardToGrant;
    if (!reward) continue;
    // A multi-reward matches by its items alone; its own transaction type is not compared.
    if (const auto multi = reward.As<MultiPrizeRewardData>()) {
      for (const Shared<RewardData>& item : multi->prizeRewardDatas)
        if (item && item->GetTransactionType() == transactionType) return item;
    } else if (reward->GetTransactionType() == transactionType) {
      return reward;
    }
  }
  return nullptr;
}

Shared<RewardData> PrizeTrackProcessor::FilterReward(Shared<RewardData> reward) const {
  if (!reward || reward->disabled) return nullptr;
  const auto deco = reward.As<PremiumDecoRewardData>();
  if (!deco || !deco->decoChoice) return reward;
  const Shared<EventInstance> event = _prizeTrackData->cachedEventInstance.Lock();
  const std::string eventId = event ? event->GetZuraId() : "";
  deco->decoChoice->stagedObtainInfo = eventId;
  const Shared<MetaDecoService> decorations = Service::Get<MetaDecoService>();
  if (!decorations) return reward;
  const auto replacementOf = [&](const Shared<RewardData>& original) -> Shared<RewardData> {
    const auto table = decorations->replacementRewards();
    if (!table) return nullptr;
    const auto replacements = table->_replacementRewards();
    const auto* found = replacements.Find(original);
    return found ? *found : nullptr;
  };
  // The first three states settle the result here, ahead of the ownership and tutorial checks;
  // only Off goes on to them.
  switch (decorations->replacementCheatState) {
    case ReplacementCheatState::Filter:
      return nullptr;
    case ReplacementCheatState::Replace:
      return replacementOf(reward);
    case ReplacementCheatState::Show:
      return reward;
    case ReplacementCheatState::Off:
      break;
  }
  const std::string uid = deco->decoChoice->name;
  // A decoration whose recorded source is this very event stays as it is. Without this, a prize
  // already won here would count as owned and turn into its replacement.
  if (decorations->GetDecoChoiceObtainInfoKey(uid) == eventId) return reward;
  Shared<RewardData> result = reward;
  const DecoChoiceState state = decorations->GetDecoChoiceState(uid, DecoChoiceState::Locked);
  if (state == DecoChoiceState::Unlocked || state == DecoChoiceState::Seen) {
    // Owned already: its replacement is the prize, or none when the table has no entry for it.
    result = replacementOf(reward);
  }
  // The tutorial condition holds for the original and for its replacement alike.
  return result && decorations->HasViewedVastmarkEstateIntroTutorials(true) ? result : nullptr;
}

std::vector<Shared<PrizeTrackNode>> PrizeTrackProcessor::FilterNodes(
    std::vector<Shared<PrizeTrackNode>> nodes) const {
  std::vector<Shared<PrizeTrackNode>> kept;
  for (const Shared<PrizeTrackNode>& node : nodes) {
    if (!node) continue;
    // A threshold without a reward is valid and stays in the list, whereas a node whose reward is
    // filtered away is left out.
    if (!node->rewardToGrant) {
      kept.push_back(node);
      continue;
    }
    if (const auto multi = node->rewardToGrant.As<MultiPrizeRewardData>()) {
      std::vector<Shared<RewardData>> items;
      for (const Shared<RewardData>& item : multi->prizeRewardDatas)
        if (const auto filtered = FilterReward(item)) items.push_back(filtered);
      multi->prizeRewardDatas = items;
      // One surviving item is enough: a node with three items, two of them filtered out, stays
      // with the third.
      if (!items.empty()) kept.push_back(node);
      continue;
    }
    node->rewardToGrant = FilterReward(node->rewardToGrant);
    if (node->rewardToGrant) kept.push_back(node);
  }
  return kept;
}

// A ladder.

SinglePrizeTrackProcessor::SinglePrizeTrackProcessor(
    Shared<SinglePrizeTrackData> data, std::optional<PrizeTrackProcessorSaveData> saveData)
    : PrizeTrackProcessor(data, std::move(saveData)), _singlePrizeTrackData(std::move(data)) {
  _abTestService = Service::Get<ABTestService>();
  if (_abTestService) {
    // Overrides are applied once now, so that thresholds read later already reflect the current
    // variants, and again at each update.
    _abTestService->VariantsUpdated.Add(this, &SinglePrizeTrackProcessor::ApplyABTestVariants);
    ApplyABTestVariants();
  }
  OnPrizeTrackCompleted.Add(this, &SinglePrizeTrackProcessor::OnCompleted);
}

// The service is shared and can outlive this object, so the handler bound to `this` has to go
// first. Called from the destructor, Dispose resolves to this class's version, even if a derived
// class overrides it.
SinglePrizeTrackProcessor::~SinglePrizeTrackProcessor() { Dispose(); }

void SinglePrizeTrackProcessor::Dispose() {
  if (_abTestService) _abTestService->VariantsUpdated.RemoveAll(this);
}

void SinglePrizeTrackProcessor::ApplyABTestVariants() {
  if (_abTestService) _abTestService->PerformOverrides(_singlePrizeTrackData);
}

void SinglePrizeTrackProcessor::OnCompleted() {
  // The handler takes itself off after one completion; SetProgressToRepeatFinalPrize puts it back.
  OnPrizeTrackCompleted.Remove(this, &SinglePrizeTrackProcessor::OnCompleted);
  Write(COMPLETED_PRIZE_TRACK, true);
}

int SinglePrizeTrackProcessor::GetProgressInPrizeTrack() const {
  return ReadInt(PRIZE_TRACK_PROGRESS);
}

int SinglePrizeTrackProcessor::GetProgressValueOfLastPrizeEarned() const {
  return ReadInt(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE);
}

int SinglePrizeTrackProcessor::GetProgressValueOfLastPrizeInTrack() const {
  const int count = _singlePrizeTrackData->GetNumberOfPrizeTrackNodes();
  const auto last = count > 0 ? _singlePrizeTrackData->GetPrizeTrackNode(count - 1) : nullptr;
  return last ? last->currencyToObtain : 0;
}

// On a track of 5, 15 and 30, 15 earned at progress 20 leaves a prize, and 30 earned leaves none.
// An earned value above the progress also counts as none.
bool SinglePrizeTrackProcessor::ArePrizesRemaining() const {
  const int lastEarned = GetProgressValueOfLastPrizeEarned();
  if (lastEarned > GetProgressInPrizeTrack()) return false;
  return lastEarned < GetProgressValueOfLastPrizeInTrack();
}

int SinglePrizeTrackProcessor::GetProgressValueOfNextPrize() const {
  const int lastEarned = GetProgressValueOfLastPrizeEarned();
  for (const Shared<PrizeTrackNode>& node : _singlePrizeTrackData->GetPrizeTrackNodes())
    if (node && node->currencyToObtain > lastEarned) return node->currencyToObtain;
  return lastEarned;
}

// With thresholds 5, 15 and 30 and 5 earned, the next prize is at 15: progress 12 gives false, 15
// gives true. The strict comparison in GetProgressValueOfNextPrize is what keeps an earned
// threshold from coming up again.
bool SinglePrizeTrackProcessor::ShouldAwardPrize() const {
  const int progress = GetProgressInPrizeTrack();
  return ArePrizesRemaining() && IsThereAPrizeAtProgressValue(progress) &&
         progress >= GetProgressValueOfNextPrize();
}

void SinglePrizeTrackProcessor::ResetProgressInPrizeTrack() {
  Write(PRIZE_TRACK_PROGRESS, 0);
  Write(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, 0);
  Write(COMPLETED_PRIZE_TRACK, false);
}

// True from the first threshold onwards, not just on an exact hit: with 5, 15 and 30, 4 gives
// false and 7 gives true.
bool SinglePrizeTrackProcessor::IsThereAPrizeAtProgressValue(int progressUnits) const {
  for (const Shared<PrizeTrackNode>& node : _singlePrizeTrackData->GetPrizeTrackNodes())
    if (node && node->currencyToObtain <= progressUnits) return true;
  return false;
}

// Once nothing remains this stays on the last node, and it is -1 for an empty ladder.
// GetCurrentPrizeTrackNode therefore checks ArePrizesRemaining itself before using the index.
int SinglePrizeTrackProcessor::GetCurrentPrizeTrackNodeIndex() const {
  const int count = _singlePrizeTrackData->GetNumberOfPrizeTrackNodes();
  if (!ArePrizesRemaining()) return count - 1;
  const int lastEarned = GetProgressValueOfLastPrizeEarned();
  for (int i = 0; i < count; ++i) {
    const auto node = _singlePrizeTrackData->GetPrizeTrackNode(i);
    if (node && node->currencyToObtain > lastEarned) return i;
  }
  return count - 1;
}

Shared<PrizeTrackNode> SinglePrizeTrackProcessor::GetCurrentPrizeTrackNode() const {
  if (!ArePrizesRemaining()) return nullptr;
  return _singlePrizeTrackData->GetPrizeTrackNode(GetCurrentPrizeTrackNodeIndex());
}

Shared<RewardData> SinglePrizeTrackProcessor::GetNextReward() const {
  const Shared<PrizeTrackNode> node = GetCurrentPrizeTrackNode();
  return node ? node->rewardToGrant : nullptr;
}

// Progress stops at the last threshold: 25 plus 10 on a track ending at 30 gives 30. Nothing is
// granted here; that takes a call to AwardPrizeInTrack.
void SinglePrizeTrackProcessor::AddPrizeTrackProgress(int delta) {
  Write(PRIZE_TRACK_PROGRESS,
        std::min(GetProgressInPrizeTrack() + delta, GetProgressValueOfLastPrizeInTrack()));
}

// Falling below the last earned threshold takes that prize back to unearned. With 5, 15 and 30, 15
// earned and progress 16, removing 4 leaves 12 and lowers the earned value to 5, so 15 can be
// reached again. The loop keeps the last match and so relies on ascending nodes.
void SinglePrizeTrackProcessor::RemovePrizeTrackProgress(int delta) {
  const int progress = std::max(0, GetProgressInPrizeTrack() - delta);
  Write(PRIZE_TRACK_PROGRESS, progress);
  if (progress >= GetProgressValueOfLastPrizeEarned()) return;
  int earned = 0;
  for (const Shared<PrizeTrackNode>& node : _singlePrizeTrackData->GetPrizeTrackNodes())
    if (node && node->currencyToObtain <= progress) earned = node->currencyToObtain;
  Write(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, earned);
}

Task<bool> SinglePrizeTrackProcessor::AwardPrizeInTrack(bool consume) {
  return Award(std::nullopt, consume);
}

// The given node decides only which threshold is recorded; the reward still comes from the current
// node. Without a node this is the plain award.
Task<bool> SinglePrizeTrackProcessor::AwardPrizeInTrack(Shared<PrizeTrackNode> prizeTrackNode,
                                                        bool consume) {
  return Award(prizeTrackNode ? std::optional(prizeTrackNode->currencyToObtain) : std::nullopt,
               consume);
}

Task<bool> SinglePrizeTrackProcessor::Award(std::optional<int> earnedValue, bool consume) {
  // Holds the processor alive while the coroutine waits for the reward service.
  const Shared<SinglePrizeTrackProcessor> self = SharedFrom(this).As<SinglePrizeTrackProcessor>();
  if (!ShouldAwardPrize()) co_return false;
  const Shared<PrizeTrackNode> node = GetCurrentPrizeTrackNode();
  const Shared<RewardData> reward = node ? node->rewardToGrant : nullptr;
  // Without `consume`, or on a node with no reward, the threshold is recorded with nothing
  // granted. A failed grant returns before the record changes, so the prize stays due.
  if (consume && reward) {
    const auto rewards = Service::Get<RewardService>();
    if (!rewards || !co_await rewards->ConsumeReward(reward, true)) {
      OnPrizeAwardedFromTrackFailure();
      co_return false;
    }
  }
  // Progress is read after the wait, so gains made meanwhile count. With 5, 15 and 30, nothing
  // earned and progress 17, the first award records 5 because 15 is passed too; the second records
  // 17, as 30 is still ahead, and the next prize is then 30.
  int earned = earnedValue.value_or(GetProgressInPrizeTrack());
  if (!earnedValue && node) {
    // Progress that passed a further threshold keeps that prize due: only this one was granted.
    const int index = GetCurrentPrizeTrackNodeIndex();
    const auto next = _singlePrizeTrackData->GetPrizeTrackNode(index + 1);
    if (next && next->currencyToObtain <= earned) earned = node->currencyToObtain;
  }
  // The record is written before the events, so that handlers and the check below see the new
  // state. Completion comes last because its handlers may reset the record.
  Write(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, earned);
  OnPrizeAwardedFromTrackSuccess();
  if (!ArePrizesRemaining()) NotifyPrizeTrackComplete();
  co_return true;
}

std::vector<Shared<PrizeTrackNode>> SinglePrizeTrackProcessor::GetPrizeTrackNodes() {
  return FilterNodes(_singlePrizeTrackData->GetPrizeTrackNodes());
}

float SinglePrizeTrackProcessor::GetPercentageComplete() const {
  const int count = _singlePrizeTrackData->GetNumberOfPrizeTrackNodes();
  return count == 0 ? 0.f : float(GetProgressInPrizeTrack()) / float(count);
}

bool SinglePrizeTrackProcessor::CompletedPrizeTrack() const {
  return ReadBool(COMPLETED_PRIZE_TRACK);
}

bool SinglePrizeTrackProcessor::repeatLastPrizeNode() const {
  return _singlePrizeTrackData->repeatLastPrizeNode;
}

void SinglePrizeTrackProcessor::SetProgressToRepeatFinalPrize() {
  // Removing before adding leaves exactly one registration, whether or not the handler has already
  // run. On 5, 15 and 30 both values then become 15, which makes 30 the next prize.
  OnPrizeTrackCompleted.Remove(this, &SinglePrizeTrackProcessor::OnCompleted);
  OnPrizeTrackCompleted.Add(this, &SinglePrizeTrackProcessor::OnCompleted);
  const int count = _singlePrizeTrackData->GetNumberOfPrizeTrackNodes();
  // A single node has no earlier threshold: it starts over from nothing.
  const auto previous = count >= 2 ? _singlePrizeTrackData->GetPrizeTrackNode(count - 2) : nullptr;
  const int value = previous ? previous->currencyToObtain : 0;
  Write(PRIZE_TRACK_PROGRESS, value);
  Write(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, value);
  Write(COMPLETED_PRIZE_TRACK, false);
}

// Laps.

RepeatablePrizeTrackProcessor::RepeatablePrizeTrackProcessor(
    Shared<RepeatableTrackData> data, std::optional<PrizeTrackProcessorSaveData> saveData)
    : SinglePrizeTrackProcessor(data, std::move(saveData)), _repeatableTrackData(std::move(data)) {
  OnPrizeTrackCompleted.Add(this, &RepeatablePrizeTrackProcessor::OnLapCompleted);
}

PrizeTrackProcessorSaveData RepeatablePrizeTrackProcessor::CreateSaveData() const {
  PrizeTrackProcessorSaveData record = SinglePrizeTrackProcessor::CreateSaveData();
  record.saveTable.Set(NUMBER_OF_TIMES_REPEATED, 0);
  return record;
}

int RepeatablePrizeTrackProcessor::laps() const { return ReadInt(NUMBER_OF_TIMES_REPEATED); }

void RepeatablePrizeTrackProcessor::OnLapCompleted() {
  const int iterations = _repeatableTrackData->numberOfIterations;
  // A limit of 0 never ends the laps. Once the count has reached any other limit, the ladder is no
  // longer reset and only the count grows.
  if (iterations != 0 && laps() >= iterations) {
    Write(NUMBER_OF_TIMES_REPEATED, laps() + 1);
    return;
  }
  // With repeatLastPrizeNode the progress stays at the top; SetProgressToRepeatFinalPrize is the
  // call that steps it back.
  if (!_repeatableTrackData->repeatLastPrizeNode) ResetProgressInPrizeTrack();
  Write(NUMBER_OF_TIMES_REPEATED, laps() + 1);
}

bool RepeatablePrizeTrackProcessor::ArePrizesRemainingInAnyTrack() const {
  const int iterations = _repeatableTrackData->numberOfIterations;
  if (iterations == 0 || laps() < iterations) return true;
  return ArePrizesRemaining();
}

// Unlike the plain ladder, this does not ask whether prizes remain: with progress and earned value
// both at 30 on a track ending there, the next threshold is also 30 and the answer is true.
bool RepeatablePrizeTrackProcessor::ShouldAwardPrize() const {
  const int progress = GetProgressInPrizeTrack();
  return IsThereAPrizeAtProgressValue(progress) && progress >= GetProgressValueOfNextPrize();
}

int RepeatablePrizeTrackProcessor::GetNumberOfPrizeTracks() const {
  return _repeatableTrackData->numberOfIterations;
}

std::string RepeatablePrizeTrackProcessor::GetCustomProgressString() const {
  return fmt::format("{} / {}", laps(), _repeatableTrackData->numberOfIterations);
}

// A currency.

CurrencyDrivenRepeatableTrackProcessor::CurrencyDrivenRepeatableTrackProcessor(
    Shared<CurrencyDrivenRepeatableTrackData> data,
    std::optional<PrizeTrackProcessorSaveData> saveData)
    : PrizeTrackProcessor(data, std::move(saveData)), _currencyData(std::move(data)) {
  _memoryCard = Service::Get<MemoryCard>();
  ComputeNextMilestone();
}

int CurrencyDrivenRepeatableTrackProcessor::raw() const {
  return _memoryCard && _memoryCard->wallet
             ? _memoryCard->wallet->GetCurrency(_currencyData->currencyToUse())
             : 0;
}

// A result of 0 stands for no node, and the methods that divide by the step test for it first.
int CurrencyDrivenRepeatableTrackProcessor::step() const {
  return _currencyData->prizeTrackNode() ? _currencyData->prizeTrackNode()->currencyToObtain : 0;
}

// With a step of 10 and 3 iterations, a balance of 14 gives 20, 20 gives 30, and 30 is capped at
// 30. It runs at construction and after an award, not when the wallet changes, and
// GetProgressInPrizeTrack depends on that.
void CurrencyDrivenRepeatableTrackProcessor::ComputeNextMilestone() {
  const int s = step();
  if (s <= 0) {
    nextMilestoneValue = 0;
    return;
  }
  const int laps = int(std::floor(float(raw()) / float(s)));
  nextMilestoneValue = std::min(s * (laps + 1), max());
}

// The limit itself is included, since the last prize falls due exactly there: with a step of 10
// and 3 iterations, a balance of 30 passes and 31 does not.
bool CurrencyDrivenRepeatableTrackProcessor::ArePrizesRemaining() const {
  if (GetProgressInPrizeTrack() > step()) return false;
  return raw() <= max();
}

bool CurrencyDrivenRepeatableTrackProcessor::ShouldAwardPrize() const {
  return ArePrizesRemaining() && IsThereAPrizeAtProgressValue(raw()) && raw() <= max();
}

// With a step of 10 and the milestone at 20, a balance of 14 reads 4, and 20 reads a full 10
// rather than 0, so the bar shows the prize as due. Once awarded, the milestone is 30 and the same
// 20 reads 0. A balance beyond the limit reads full.
int CurrencyDrivenRepeatableTrackProcessor::GetProgressInPrizeTrack() const {
  const int s = step();
  if (s <= 0) return 0;
  const int value = raw();
  const int r = value % s;
  if (r == 0 && value == nextMilestoneValue) return s;
  return value <= max() ? r : s;
}

// Needs an exact multiple, unlike the ladder: with a step of 10, 20 has a prize and 23 has none.
// Zero divides evenly too, so it is ruled out separately.
bool CurrencyDrivenRepeatableTrackProcessor::IsThereAPrizeAtProgressValue(int units) const {
  return step() > 0 && units >= 1 && units % step() == 0;
}

Shared<PrizeTrackNode> CurrencyDrivenRepeatableTrackProcessor::GetCurrentPrizeTrackNode() const {
  return _currencyData->prizeTrackNode();
}

Shared<RewardData> CurrencyDrivenRepeatableTrackProcessor::GetNextReward() const {
  const auto node = _currencyData->prizeTrackNode();
  return node ? node->rewardToGrant : nullptr;
}

Task<bool> CurrencyDrivenRepeatableTrackProcessor::AwardPrizeInTrack(bool consume) {
  const auto self = SharedFrom(this).As<CurrencyDrivenRepeatableTrackProcessor>();
  if (!ShouldAwardPrize()) co_return false;
  const Shared<RewardData> reward = GetNextReward();
  if (consume && reward) {
    const auto rewards = Service::Get<RewardService>();
    if (!rewards || !co_await rewards->ConsumeReward(reward, true)) {
      OnPrizeAwardedFromTrackFailure();
      co_return false;
    }
  }
  // Moving the milestone is all that marks the prize as taken; the save table is not touched. It
  // precedes the success event so that handlers already read the progress of the next lap.
  ComputeNextMilestone();
  OnPrizeAwardedFromTrackSuccess();
  if (!ArePrizesRemaining()) NotifyPrizeTrackComplete();
  co_return true;
}

std::vector<Shared<PrizeTrackNode>> CurrencyDrivenRepeatableTrackProcessor::GetPrizeTrackNodes() {
  return FilterNodes({_currencyData->prizeTrackNode()});
}

// With a step of 10 and 3 iterations, a balance of 25 shows "2 / 3" and 99 is held at "3 / 3".
std::string CurrencyDrivenRepeatableTrackProcessor::GetCustomProgressString() const {
  const int s = step();
  const int iterations = _currencyData->numberOfIterations();
  return fmt::format("{} / {}", s > 0 ? std::min(raw() / s, iterations) : 0, iterations);
}

}  // namespace quillmoor
