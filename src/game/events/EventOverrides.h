#pragma once

#include "game/config/abtest/ABTestData.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/race/EventInstanceMatch3Race.h"

namespace quillmoor {

class ChallengeTableConfig;

// What an A/B test may change in live events: prize tracks, challenge queues, races and which
// events show.

/// Turns off the premium decoration prizes of any prize track, however deep they sit.
class PremiumDecoABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(PremiumDecoABTestOverrideData, ABTestOverrideData)

 public:
  bool DoesOverrideData(Ref<Object> data) const override;
  void PerformOverrides(Ref<Object> data) const override;

  bool _allowPremiumDecoRewards = false;
};

/// Gives one named track other prizes and its repeat rule.
class SinglePrizeTrackDataTestOverride : public ABTestOverrideData {
  ENGINE_TYPE(SinglePrizeTrackDataTestOverride, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string prizeTrackNameToReplace;
  Shared<SinglePrizeTrackData> replacementSinglePrizeTrackData;
};

class RepeatablePrizeTrackDataTestOverride : public ABTestOverrideData {
  ENGINE_TYPE(RepeatablePrizeTrackDataTestOverride, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string prizeTrackNameToReplace;
  Shared<RepeatableTrackData> replacementRepeatableTrackData;
};

class MultiPrizePatchSinglePrizeTrackDataTestOverride : public ABTestOverrideData {
  ENGINE_TYPE(MultiPrizePatchSinglePrizeTrackDataTestOverride, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string prizeTrackNameToReplace;
  Shared<MultiPrizePatchSinglePrizeTrackData> replacementMultiPrizePatchSinglePrizeTrackData;
};

/// Gives one named challenge queue other tables.
class ChallengeQueueConfigTestOverride : public ABTestOverrideData {
  ENGINE_TYPE(ChallengeQueueConfigTestOverride, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string challengeQueueConfigNameToReplace;
  std::vector<Shared<ChallengeTableConfig>> replacementChallengeTableConfigs;
};

/// Points collectible-spawner events at another prize track, keeping their premium form.
class CollectibleSpawnerEventConfigOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(CollectibleSpawnerEventConfigOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string _prizeTrackDataAssetName;
};

class EndOfContentLevelTrackConfigABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(EndOfContentLevelTrackConfigABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<std::string> _mapNames;
};

/// Retunes a race: its catch-up factors, and each opponent's start and pace by position.
class RaceEventABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(RaceEventABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<RubberBandRange> _rubberBandModifications;
  std::vector<int> _startingAmounts;
  std::vector<int> _stampsPerUpdate;
};

/// Sets whether progression events divide players by engagement.
class ProgressionEventPlayerEngagementOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(ProgressionEventPlayerEngagementOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  bool _usePlayerEngagementStratification = false;
};

/// Releases or withholds some bonus-extender events, by id.
class BonusExtenderEventVisibilityOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(BonusExtenderEventVisibilityOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::vector<std::string> _eventIdsToOverride;
  bool _isPublic = false;
};

}  // namespace quillmoor
