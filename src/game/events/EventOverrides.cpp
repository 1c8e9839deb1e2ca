/*
 * Applies A/B test variants to event configuration by writing into the loaded data objects
 * themselves. An override is handed a data object, casts it to the kind it changes, and where it
 * targets one track, queue or event, compares a name or id before writing. Prize nodes and rewards
 * are reached through shared pointers, so a change is seen by each holder of the same object.
 * Nothing here keeps the former values, so an override cannot be undone by performing it again.
 */
#include "game/events/EventOverrides.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/match3/EventInstanceMatch3BonusExtender.h"
#include "game/events/missions/ChallengeQueueConfig.h"

namespace quillmoor {

namespace {

// Walks a reward and sets the disabled flag on premium decorations. A chest is searched prize by
// prize, so a decoration in a chest inside another chest is found as well. Other rewards and null
// entries are left alone.
void DisablePremiumDeco(const Shared<RewardData>& reward) {
  if (!reward) return;
  if (const auto premium = std::dynamic_pointer_cast<PremiumDecoRewardData>(reward)) {
    premium->disabled = true;
  } else if (const auto multi = std::dynamic_pointer_cast<MultiPrizeRewardData>(reward)) {
    for (const auto& inner : multi->prizeRewardDatas) DisablePremiumDeco(inner);
  }
}

// Descends from a multi track to its single tracks and from there to the reward of each node. The
// track is const, but the rewards behind its pointers are not, which is why they can be changed. A
// track of neither kind is left as it is.
void DisablePremiumDeco(const PrizeTrackData* track) {
  if (!track) return;
  if (const auto multi = dynamic_cast<const MultiTrackData*>(track)) {
    for (const auto& single : multi->prizeTrackDatas) DisablePremiumDeco(single.get());
  } else if (const auto single = dynamic_cast<const SinglePrizeTrackData*>(track)) {
    for (const auto& node : single->prizeTrackNodes)
      if (node) DisablePremiumDeco(node->rewardToGrant);
  }
}

}  // namespace

ENGINE_DESCRIBE(PremiumDecoABTestOverrideData) { ENGINE_FIELDS(_allowPremiumDecoRewards); }
// The quoted name has to be the class that the matching PerformOverrides casts to, because the
// result of that cast is used without a null test.
QUILLMOOR_OVERRIDE_KIND(SinglePrizeTrackDataTestOverride, "SinglePrizeTrackData",
                        prizeTrackNameToReplace, replacementSinglePrizeTrackData)
QUILLMOOR_OVERRIDE_KIND(RepeatablePrizeTrackDataTestOverride, "RepeatableTrackData",
                        prizeTrackNameToReplace, replacementRepeatableTrackData)
QUILLMOOR_OVERRIDE_KIND(MultiPrizePatchSinglePrizeTrackDataTestOverride,
                        "MultiPrizePatchSinglePrizeTrackData", prizeTrackNameToReplace,
                        replacementMultiPrizePatchSinglePrizeTrackData)
QUILLMOOR_OVERRIDE_KIND(ChallengeQueueConfigTestOverride, "ChallengeQueueConfig",
                        challengeQueueConfigNameToReplace, replacementChallengeTableConfigs)
QUILLMOOR_OVERRIDE_KIND(CollectibleSpawnerEventConfigOverrideData,
                        "EventDataMatch3CollectibleSpawner", _prizeTrackDataAssetName)
QUILLMOOR_OVERRIDE_KIND(EndOfContentLevelTrackConfigABTestOverrideData,
                        "EventDataMatch3EndOfContent", _mapNames)
QUILLMOOR_OVERRIDE_KIND(RaceEventABTestOverrideData, "EventDataMatch3Race",
                        _rubberBandModifications, _startingAmounts, _stampsPerUpdate)
QUILLMOOR_OVERRIDE_KIND(ProgressionEventPlayerEngagementOverrideData, "EventDataMatch3Progression",
                        _usePlayerEngagementStratification)
QUILLMOOR_OVERRIDE_KIND(BonusExtenderEventVisibilityOverrideData, "EventDataMatch3BonusExtender",
                        _eventIdsToOverride, _isPublic)

bool PremiumDecoABTestOverrideData::DoesOverrideData(Ref<Object> data) const {
  return data.Is<PrizeTrackData>();
}

void PremiumDecoABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  // When the rewards are allowed this does nothing; it does not clear a flag that was set before.
  if (!_allowPremiumDecoRewards)
    DisablePremiumDeco(dynamic_cast<const PrizeTrackData*>(data.Peek()));
}

// The repeat rules are written only on a name match: written on every track of the kind, one
// test would change the prizes of unrelated events.
void SinglePrizeTrackDataTestOverride::PerformOverrides(Ref<Object> data) const {
  const auto track = data.As<SinglePrizeTrackData>();
  // The replacement may be unset in the test's data, and then the track keeps its own prizes.
  if (!replacementSinglePrizeTrackData || track->name != prizeTrackNameToReplace) return;
  track->prizeTrackNodes = replacementSinglePrizeTrackData->prizeTrackNodes;
  track->repeatLastPrizeNode = replacementSinglePrizeTrackData->repeatLastPrizeNode;
}

void RepeatablePrizeTrackDataTestOverride::PerformOverrides(Ref<Object> data) const {
  const auto track = data.As<RepeatableTrackData>();
  if (!replacementRepeatableTrackData || track->name != prizeTrackNameToReplace) return;
  // The node list is copied, but the nodes in it are shared with the replacement track.
  track->prizeTrackNodes = replacementRepeatableTrackData->prizeTrackNodes;
  track->numberOfIterations = replacementRepeatableTrackData->numberOfIterations;
  track->repeatLastPrizeNode = replacementRepeatableTrackData->repeatLastPrizeNode;
}

void MultiPrizePatchSinglePrizeTrackDataTestOverride::PerformOverrides(Ref<Object> data) const {
  const auto track = data.As<MultiPrizePatchSinglePrizeTrackData>();
  if (replacementMultiPrizePatchSinglePrizeTrackData && track->name == prizeTrackNameToReplace)
    track->multiPrizePatchs = replacementMultiPrizePatchSinglePrizeTrackData->multiPrizePatchs;
}

void ChallengeQueueConfigTestOverride::PerformOverrides(Ref<Object> data) const {
  const auto queue = data.As<ChallengeQueueConfig>();
  // There is no test for an empty replacement: an empty list is handed to the queue like any
  // other.
  if (queue->name == challengeQueueConfigNameToReplace)
    queue->SetChallengeTableConfigs(replacementChallengeTableConfigs);
}

void CollectibleSpawnerEventConfigOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto event = data.As<EventDataMatch3CollectibleSpawner>();
  // A reference to the very field that is written below, so whatever is needed from the old name
  // has to be read before the assignment.
  const std::string& previous = event->prizeTrackDataAssetName;
  if (previous.find("withPD_BoyfriendMaterial") != std::string::npos ||
      event->Id() == "spawner_trolls_20220224")
    return;
  // The suffix is carried over to the new name: with "TrackB" as the override, "TrackA_withPD"
  // becomes "TrackB_withPD" and "TrackA" becomes "TrackB". Performing the override again gives the
  // same name.
  const bool premium = previous.find("_withPD") != std::string::npos;
  event->prizeTrackDataAssetName = _prizeTrackDataAssetName + (premium ? "_withPD" : "");
}

void EndOfContentLevelTrackConfigABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  data.As<EventDataMatch3EndOfContent>()->endOfContentMapNames = _mapNames;
}

void RaceEventABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto race = data.As<EventDataMatch3Race>();
  // Set ahead of the size check, so the catch-up factors change even when the lists below are too
  // short.
  race->rubberBandModifications = _rubberBandModifications;
  const size_t opponents = race->raceOpponents.size();
  // All opponents are changed or none: with 4 opponents and 3 starting amounts, each keeps its own
  // start and pace. Surplus values are ignored.
  if (_startingAmounts.size() < opponents || _stampsPerUpdate.size() < opponents) {
    Log::Warning("A race override has fewer values than the race {} has opponents; they are left",
                 race->Id());
    return;
  }
  for (size_t i = 0; i < opponents; ++i) {
    // An empty place still uses up its index, so the values of later opponents do not shift.
    if (!race->raceOpponents[i]) continue;
    race->raceOpponents[i]->difficulty.startingAmount = _startingAmounts[i];
    race->raceOpponents[i]->difficulty.stampsPerUpdate = _stampsPerUpdate[i];
  }
}

void ProgressionEventPlayerEngagementOverrideData::PerformOverrides(Ref<Object> data) const {
  data.As<EventDataMatch3Progression>()->usePlayerEngagementStratification =
      _usePlayerEngagementStratification;
}

void BonusExtenderEventVisibilityOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto event = data.As<EventDataMatch3BonusExtender>();
  // An event that is not listed keeps its own visibility, whatever _isPublic says.
  if (std::ranges::find(_eventIdsToOverride, event->Id()) != _eventIdsToOverride.end())
    event->isPublic = _isPublic;
}

}  // namespace quillmoor
