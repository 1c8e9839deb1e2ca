/*
 * Turns prize track definitions into the processors that run them for an event. CreateInstance
 * looks up the progress saved under the event's id, builds the processor from it, initializes it
 * and writes the record back. Most tracks share these steps through Create. The track with several
 * patches repeats them itself, since it must also choose a patch and save that choice, and its
 * node getters then read from the chosen patch.
 */
#include "game/events/prizetrack/PrizeTrackData.h"

#include <stdexcept>

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/economy/rewards/RewardData.h"
#include "game/events/instance/EventInstance.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/save/areas/live/EventsSaveData.h"

namespace quillmoor {

ENGINE_DESCRIBE(PrizeTrackNode) { ENGINE_FIELDS(currencyToObtain, rewardToGrant); }
ENGINE_DESCRIBE(PrizeTrackNodeCollection) { ENGINE_FIELDS(PrizeTrackNodes); }
ENGINE_DESCRIBE(PrizeTrackData) {}
ENGINE_DESCRIBE(SinglePrizeTrackData) { ENGINE_FIELDS(prizeTrackNodes, repeatLastPrizeNode); }
ENGINE_DESCRIBE(RepeatableTrackData) { ENGINE_FIELDS(numberOfIterations); }
ENGINE_DESCRIBE(MultiPrizePatchSinglePrizeTrackData) { ENGINE_FIELDS(multiPrizePatchs); }
ENGINE_DESCRIBE(CurrencyDrivenRepeatableTrackData) {
  ENGINE_FIELDS(_prizeTrackNode, _currencyToUse, _numberOfIterations);
}
ENGINE_DESCRIBE(MultiTrackData) { ENGINE_FIELDS(prizeTrackDatas); }

Shared<PrizeTrackProcessor> PrizeTrackData::Create(
    Shared<EventInstance> eventInstance,
    const std::function<Shared<PrizeTrackProcessor>(std::optional<PrizeTrackProcessorSaveData>)>&
        make) {
  const auto events = eventInstance ? eventInstance->saveData() : nullptr;
  const std::string id = eventInstance ? eventInstance->Id() : "";
  // The area hands out the live table itself, so a second instance in one run reads the progress
  // that the first one made.
  const Shared<PrizeTrackProcessor> processor =
      make(events ? events->GetPrizeTrackSaveData(id) : std::nullopt);
  // One definition remembers one event: creating another instance from it replaces the earlier
  // one.
  cachedEventInstance = eventInstance;
  processor->Init();
  // Written after Init, so the stored record includes whatever Init set up.
  if (events) events->SetPrizeTrackSaveData(id, processor->GetSaveData());
  return processor;
}

Shared<PrizeTrackProcessor> SinglePrizeTrackData::CreateInstance(Shared<EventInstance> event) {
  const auto self = SharedFrom(this).As<SinglePrizeTrackData>();
  // Create calls this function before it returns, so capturing self by reference is enough.
  return Create(std::move(event), [&](std::optional<PrizeTrackProcessorSaveData> record) {
    return MakeShared<SinglePrizeTrackProcessor>(self, std::move(record));
  });
}

Shared<PrizeTrackNode> SinglePrizeTrackData::GetPrizeTrackNode(int index) const {
  // An index outside the track, such as -1 or the node count itself, gives null. The signed size
  // keeps a negative index from being compared as a huge unsigned one.
  return index >= 0 && index < std::ssize(prizeTrackNodes) ? prizeTrackNodes[std::size_t(index)]
                                                           : nullptr;
}

int SinglePrizeTrackData::GetNumberOfPrizeTrackNodes() const { return int(prizeTrackNodes.size()); }

std::vector<Shared<PrizeTrackNode>> SinglePrizeTrackData::GetPrizeTrackNodes() const {
  // A copy of the list, but the nodes in it are shared with the track.
  return prizeTrackNodes;
}

Shared<PrizeTrackProcessor> RepeatableTrackData::CreateInstance(Shared<EventInstance> event) {
  const auto self = SharedFrom(this).As<RepeatableTrackData>();
  return Create(std::move(event), [&](std::optional<PrizeTrackProcessorSaveData> record) {
    return MakeShared<RepeatablePrizeTrackProcessor>(self, std::move(record));
  });
}

Shared<PrizeTrackProcessor> MultiPrizePatchSinglePrizeTrackData::CreateInstance(
    Shared<EventInstance> event) {
  const auto self = SharedFrom(this).As<SinglePrizeTrackData>();
  const auto events = event ? event->saveData() : nullptr;
  const std::string id = event ? event->Id() : "";
  const auto processor = MakeShared<SinglePrizeTrackProcessor>(
      self, events ? events->GetPrizeTrackSaveData(id) : std::nullopt);
  cachedEventInstance = event;
  processor->Init();
  _saveData = processor->GetSaveData();
  // On a first run this adds the chosen index, and later it rewrites the stored one unchanged. It
  // must come before the record is saved, or the next run could draw a different patch.
  _saveData.saveTable.Set(CUR_PRIZE_NODE_COLLECTION_INDEX, GetIndexToUseForPrizePatch(_saveData));
  if (events) events->SetPrizeTrackSaveData(id, _saveData);
  return processor;
}

int MultiPrizePatchSinglePrizeTrackData::GetIndexToUseForPrizePatch(
    const PrizeTrackProcessorSaveData& saveData) const {
  // The save holds a position, not the prizes themselves, so reordering the patches gives a
  // running event another set of prizes.
  if (const Json* stored = saveData.saveTable.Find(CUR_PRIZE_NODE_COLLECTION_INDEX))
    return int(stored->IntOr());
  // One patch is no choice, and draws nothing from the game's randomness.
  return multiPrizePatchs.size() < 2 ? 0 : Random::Range(0, int(multiPrizePatchs.size()));
}

const std::vector<Shared<PrizeTrackNode>>& MultiPrizePatchSinglePrizeTrackData::ChosenPatch()
    const {
  const int index = int(_saveData.saveTable[CUR_PRIZE_NODE_COLLECTION_INDEX].IntOr());
  // Throws if the index has no patch, including when there are no patches at all. The reference
  // points into this definition and lasts only while its patch list is unchanged.
  return multiPrizePatchs.at(std::size_t(index)).PrizeTrackNodes;
}

Shared<PrizeTrackNode> MultiPrizePatchSinglePrizeTrackData::GetPrizeTrackNode(int index) const {
  // Unlike the single track, an index outside the patch throws here instead of giving null.
  return ChosenPatch().at(std::size_t(index));
}

int MultiPrizePatchSinglePrizeTrackData::GetNumberOfPrizeTrackNodes() const {
  return int(ChosenPatch().size());
}

std::vector<Shared<PrizeTrackNode>> MultiPrizePatchSinglePrizeTrackData::GetPrizeTrackNodes()
    const {
  return ChosenPatch();
}

Shared<PrizeTrackProcessor> CurrencyDrivenRepeatableTrackData::CreateInstance(
    Shared<EventInstance> event) {
  const auto self = SharedFrom(this).As<CurrencyDrivenRepeatableTrackData>();
  return Create(std::move(event), [&](std::optional<PrizeTrackProcessorSaveData> record) {
    return MakeShared<CurrencyDrivenRepeatableTrackProcessor>(self, std::move(record));
  });
}

Shared<PrizeTrackProcessor> MultiTrackData::CreateInstance(Shared<EventInstance>) {
  // Fails before any save data is read or written, so the event's stored progress stays as it was.
  // The message names the track to look for.
  throw std::logic_error(
      fmt::format("The prize track {} holds several tracks, which no event runs", name));
}

}  // namespace quillmoor
