#pragma once

#include "game/save/areas/live/PrizeTrackProcessorSaveData.h"

namespace quillmoor {

class EventInstance;
class PrizeTrackProcessor;

/// A prize on an event's track, earned when the progress reaches its threshold.
class PrizeTrackNode : public Object {
  ENGINE_TYPE(PrizeTrackNode, Object)

 public:
  int currencyToObtain = 0;          ///< Cumulative: a track of 5, 15, 30 pays at 5, 15 and 30.
  Shared<RewardData> rewardToGrant;  ///< May be empty.
};

/// An alternative set of nodes for one track.
struct PrizeTrackNodeCollection {
  ENGINE_STRUCT(PrizeTrackNodeCollection)

  std::vector<Shared<PrizeTrackNode>> PrizeTrackNodes;
};

/// An event's ladder of prizes. Its own type decides which processor runs it.
class PrizeTrackData : public Asset {
  ENGINE_TYPE(PrizeTrackData, Asset)

 public:
  /// Builds the processor for one event over the event's stored record.
  virtual Shared<PrizeTrackProcessor> CreateInstance(Shared<EventInstance> eventInstance) = 0;

  Ref<EventInstance> cachedEventInstance;  ///< The event that last made a processor of it.

 protected:
  /// Reads the event's record, makes and initialises `processor` over it, and stores the live
  /// record back, so that the save area always holds the very table the processor changes.
  Shared<PrizeTrackProcessor> Create(
      Shared<EventInstance> eventInstance,
      const std::function<Shared<PrizeTrackProcessor>(std::optional<PrizeTrackProcessorSaveData>)>&
          make);
};

/// A ladder of nodes in ascending order.
class SinglePrizeTrackData : public PrizeTrackData {
  ENGINE_TYPE(SinglePrizeTrackData, PrizeTrackData)

 public:
  Shared<PrizeTrackProcessor> CreateInstance(Shared<EventInstance> eventInstance) override;
  /// None outside the list.
  virtual Shared<PrizeTrackNode> GetPrizeTrackNode(int index) const;
  virtual int GetNumberOfPrizeTrackNodes() const;
  /// A new list over the shared nodes.
  virtual std::vector<Shared<PrizeTrackNode>> GetPrizeTrackNodes() const;

  std::vector<Shared<PrizeTrackNode>> prizeTrackNodes;
  bool repeatLastPrizeNode = false;  ///< Once earned, the last prize is opened again and again.
};

/// The same ladder run for several laps; 0 laps repeats without end.
class RepeatableTrackData : public SinglePrizeTrackData {
  ENGINE_TYPE(RepeatableTrackData, SinglePrizeTrackData)

 public:
  Shared<PrizeTrackProcessor> CreateInstance(Shared<EventInstance> eventInstance) override;

  int numberOfIterations = 0;
};

/// A ladder with alternative node sets, of which each run of an event draws one.
class MultiPrizePatchSinglePrizeTrackData : public SinglePrizeTrackData {
  ENGINE_TYPE(MultiPrizePatchSinglePrizeTrackData, SinglePrizeTrackData)

 public:
  static constexpr char CUR_PRIZE_NODE_COLLECTION_INDEX[] = "prizeNodeCollectionIndex";

  Shared<PrizeTrackProcessor> CreateInstance(Shared<EventInstance> eventInstance) override;
  Shared<PrizeTrackNode> GetPrizeTrackNode(int index) const override;
  int GetNumberOfPrizeTrackNodes() const override;
  std::vector<Shared<PrizeTrackNode>> GetPrizeTrackNodes() const override;
  /// The stored patch, else one drawn at random.
  int GetIndexToUseForPrizePatch(const PrizeTrackProcessorSaveData& saveData) const;

  std::vector<PrizeTrackNodeCollection> multiPrizePatchs;

 private:
  const std::vector<Shared<PrizeTrackNode>>& ChosenPatch() const;

  PrizeTrackProcessorSaveData _saveData;
};

/// One node repeated, its progress read from a wallet currency.
class CurrencyDrivenRepeatableTrackData : public PrizeTrackData {
  ENGINE_TYPE(CurrencyDrivenRepeatableTrackData, PrizeTrackData)

 public:
  Shared<PrizeTrackProcessor> CreateInstance(Shared<EventInstance> eventInstance) override;
  Shared<PrizeTrackNode> prizeTrackNode() const { return _prizeTrackNode; }
  const std::string& currencyToUse() const { return _currencyToUse; }
  void SetCurrencyToUse(std::string currency) { _currencyToUse = std::move(currency); }
  int numberOfIterations() const { return _numberOfIterations; }

  Shared<PrizeTrackNode> _prizeTrackNode;
  std::string _currencyToUse;
  int _numberOfIterations = 1;
};

/// Several tracks in one. No event can run it: making its processor fails.
class MultiTrackData : public PrizeTrackData {
  ENGINE_TYPE(MultiTrackData, PrizeTrackData)

 public:
  Shared<PrizeTrackProcessor> CreateInstance(Shared<EventInstance> eventInstance) override;

  std::vector<Shared<PrizeTrackData>> prizeTrackDatas;
};

}  // namespace quillmoor
