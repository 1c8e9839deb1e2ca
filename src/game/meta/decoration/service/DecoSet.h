#pragma once

#include "engine/animation/Gradient.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"
#include "game/meta/decoration/model/DecoChoiceSkin.h"
#include "game/meta/progression/RoomReward.h"
#include "game/meta/world/MetaGameDataContainer.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class IDecoChoiceInventory;

/// The pictures of a set's skin.
enum class VastmarkEstateSkinElement {
  MainIcon = 0,
  PromoArt = 1,
  Frame = 2,
  Header = 3,
  StoreArrow = 4,
  StoreCollectionBackground = 5,
  StoreThumbnail = 6,
  StoreTimer = 7,
  StorePromoArt = 8,
  NavigationArt = 9,
  LoadingScreen = 10,
  SelectedIcon = 11,
  UnselectedIcon = 12,
  StoreSelectedBackground = 13,
  StoreUnselectedBackground = 14,
  StoreSnowflakeContainer = 15
};

/// One choice of a set and the question it answers.
struct DecoSetChoiceBundle {
  ENGINE_STRUCT(DecoSetChoiceBundle)
  std::string decoChoiceId;  ///< The choice's uid.
  AssetReferenceDecoQuestion decoQuestionReference;
  AssetReferenceDecoChoice decoChoiceReference;
};

/// A star price that replaces a choice's own.
class DecoSetChoiceOverrideData : public Asset {
  ENGINE_TYPE(DecoSetChoiceOverrideData, Asset)

 public:
  void PerformOverrides(DecoChoice& decoChoice) const;

  std::string decoChoiceUID;
  int decoChoiceStarCostOverride = 0;
};

/// The prices of one variant of a set.
class DecoSetChoicesOverrideData : public Asset {
  ENGINE_TYPE(DecoSetChoicesOverrideData, Asset)

 public:
  /// On the loaded choices themselves, so every holder sees the new prices.
  void PerformOverrides(const std::vector<Shared<DecoChoice>>& decoChoices) const;

  std::vector<Shared<DecoSetChoiceOverrideData>> decoSetChoiceOverrides;
};

/// Waits for a set's load or unload.
class DecoSetAsyncOperationAwaiter {
 public:
  bool IsCompleted() const { return _completed; }
  void Complete() {
    _completed = true;
    _source.SetResult();
  }
  /// Resumes at once when already complete.
  Task<> Wait() const { return _source.AsTask(); }

 private:
  bool _completed = false;
  TaskSource<> _source;
};

/// A load or unload of a set's content.
class DecoSetAsyncOperation : public Object {
 public:
  enum class OperationType { Load = 0, Unload = 1 };

  explicit DecoSetAsyncOperation(Ref<DecoSet> decoSet) : _decoSet(decoSet) {}
  virtual OperationType operationType() const = 0;
  DecoSetAsyncOperationAwaiter& awaiter() { return _awaiter; }

 protected:
  Ref<DecoSet> _decoSet;  ///< The set owns its operations.
  DecoSetAsyncOperationAwaiter _awaiter;
};

/// A timed collection of estate decorations for one chapter, with its own prize track and skin.
/// It lasts from its start date until the next set starts.
class DecoSet : public MetaGameDataContainer, public IProgressDataProvider {
  ENGINE_TYPE(DecoSet, MetaGameDataContainer)

 public:
  /// An in-memory copy, which the service keeps instead of the asset.
  Shared<DecoSet> CloneSet() const;
  ~DecoSet() override;

  /// The earliest date when the text does not parse, which is reported.
  DateTime startDate() const;
  bool hasLoaded() const;
  /// Loads the choices, questions and pictures, or counts one more holder.
  Task<> LoadDecoSet(Shared<MetaDecoService> metaDecoService);
  /// Lets go of one holder; the last clears and unloads.
  void Unload();
  /// Every choice `Unlocked` or `Seen`.
  bool IsComplete(IDecoChoiceInventory& inventory) const;
  /// Builds the set's prize track.
  Task<> LoadRoomProgressionManager(Shared<MemoryCard> memoryCard,
                                    Shared<RewardService> rewardService);
  /// The cheapest choice still for sale; the earlier on equal costs.
  Shared<DecoChoice> GetCheapestDecoChoice(const Shared<MetaDecoService>& metaDecoService) const;

  const std::vector<Shared<DecoChoice>>& GetDecoChoices() const { return _decoChoices; }
  const OrderedMap<Shared<DecoChoice>, Shared<DecoQuestion>>& GetDecoChoiceToQuestionDictionary()
      const {
    return _decoChoiceToQuestionDictionary;
  }

  const std::string& uid() const override { return MetaGameDataContainer::uid(); }
  std::string GetDisplayName() const override;
  Shared<RoomRewardProgressionData> GetProgressionData() const override;
  int GetTotalNumberOfStars() const override;
  ChapterType GetSourceMetaType() const override { return ChapterType::VastmarkEstate; }

  std::string setNameLocKey;
  std::string contextCopyKey;     ///< The letter's text in the estate's intro.
  std::string targetChapterData;  ///< The estate chapter's uid.
  bool isPremium = false;         ///< Granted by live events; never the active set.
  bool isEnabled = true;
  std::string decoSetCompletedMessageKey;
  AssetReferenceRoomRewardProgressionData roomRewardProgressionDataAssetReference;
  std::vector<DecoSetChoiceBundle> decoChoicesReferences;
  std::string decoChoicesOverrideDataKey;  ///< Replaced at load by the key the player kept.
  Gradient backgroundColor;
  Gradient innerContentColor;
  Color titleColor{1, 1, 1, 1};
  Color timerBackgroundColor{1, 1, 1, 1};
  Color timerBackgroundOutlineColor{1, 1, 1, 1};
  Color storeItemsBackgroundColor{1, 1, 1, 1};
  OrderedMap<VastmarkEstateSkinElement, AssetReferenceQuillmoorSprite> skinDictionary;

  Shared<RoomProgressionManager> roomProgressionManager;

 private:
  friend class LoadDecoSetAsyncOperation;
  friend class UnloadDecoSetAsyncOperation;

  std::string _startDate;
  std::vector<Shared<DecoChoice>> _decoChoices;
  OrderedMap<Shared<DecoChoice>, Shared<DecoQuestion>> _decoChoiceToQuestionDictionary;
  AssetHandle<DecoSetChoicesOverrideData> _decoChoicesOverrideDataHandle;
  Shared<DecoSetChoicesOverrideData> _decoChoicesOverrideData;
  int _referenceCount = 0;
  Shared<DecoSetAsyncOperation> _decoSetAsyncOperation;
  Shared<RoomRewardProgressionData> _progressionData;
};

/// Pictures of a set's skin.
class DecoSetSkinSupport {
 public:
  /// None while the set is loading or when its skin has no such picture.
  static Shared<Sprite> GetSprite(const Shared<DecoSet>& decoSet,
                                  VastmarkEstateSkinElement element);
};

}  // namespace quillmoor
