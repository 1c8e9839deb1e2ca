/*
 * Loads, prices and releases the content of a decoration set, and answers questions about it. A
 * set keeps one current operation, a load or an unload, and its kind decides what the next call
 * does: the first LoadDecoSet starts a load, later ones add a holder and wait for it. The load
 * fetches pictures, choices and questions, fills the set's lists from them and then lets optional
 * override data replace star prices. Unload drops one holder at a time and clears the content
 * after the last. The prize track loads apart from this, through LoadRoomProgressionManager.
 */
#include "game/meta/decoration/service/DecoSet.h"

#include <limits>

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/model/IDecoChoiceInventory.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoSetChoiceBundle) {
  ENGINE_FIELDS(decoChoiceId, decoQuestionReference, decoChoiceReference);
}
ENGINE_DESCRIBE(DecoSetChoiceOverrideData) {
  ENGINE_FIELDS(decoChoiceUID, decoChoiceStarCostOverride);
}
ENGINE_DESCRIBE(DecoSetChoicesOverrideData) { ENGINE_FIELDS(decoSetChoiceOverrides); }
ENGINE_DESCRIBE(DecoSet) {
  ENGINE_FIELDS(setNameLocKey, contextCopyKey, _startDate, targetChapterData, isPremium, isEnabled,
                decoSetCompletedMessageKey, roomRewardProgressionDataAssetReference,
                decoChoicesReferences, decoChoicesOverrideDataKey, backgroundColor,
                innerContentColor, titleColor, timerBackgroundColor, timerBackgroundOutlineColor,
                storeItemsBackgroundColor, skinDictionary);
}

// Overrides.

void DecoSetChoiceOverrideData::PerformOverrides(DecoChoice& decoChoice) const {
  // Writes into the shared choice and keeps no copy of the former price, so nothing here can put
  // it back.
  decoChoice.starCost = decoChoiceStarCostOverride;
}

void DecoSetChoicesOverrideData::PerformOverrides(
    const std::vector<Shared<DecoChoice>>& decoChoices) const {
  // Entries apply in list order, so the later of two entries for one uid wins: costs of 5 and then
  // 3 leave a starCost of 3.
  for (const auto& override : decoSetChoiceOverrides) {
    if (!override) continue;
    for (const auto& choice : decoChoices)
      if (choice && choice->uid() == override->decoChoiceUID) {
        override->PerformOverrides(*choice);
        // The first choice with the uid takes the price; a further choice with the same uid would
        // keep its own.
        break;
      }
  }
}

// The operations of loading and unloading.

/// Loads a set's pictures, choices and questions together.
class LoadDecoSetAsyncOperation : public DecoSetAsyncOperation {
 public:
  using DecoSetAsyncOperation::DecoSetAsyncOperation;
  OperationType operationType() const override { return OperationType::Load; }

  Task<> Execute(Shared<MetaDecoService> service) {
    // The operation has only a Ref to its set, so this shared pointer keeps the set alive while
    // the coroutine is suspended.
    const Shared<DecoSet> set = SharedFrom(&*_decoSet).As<DecoSet>();
    // The loads are all started first and awaited once, so they overlap instead of running one
    // after another.
    std::vector<Task<>> loads;
    for (const auto& [element, reference] : set->skinDictionary)
      if (reference) loads.push_back(Ignore(reference.LoadAssetAsync().AsTask()));
    for (const DecoSetChoiceBundle& bundle : set->decoChoicesReferences) {
      if (bundle.decoChoiceReference)
        loads.push_back(Ignore(bundle.decoChoiceReference.LoadAssetAsync().AsTask()));
      if (bundle.decoQuestionReference)
        loads.push_back(Ignore(bundle.decoQuestionReference.LoadAssetAsync().AsTask()));
    }
    // Since Ignore swallows ordinary failures, one broken picture does not stop the rest; a choice
    // that did not arrive is skipped in the loop below.
    co_await WhenAll(std::move(loads));
    for (const DecoSetChoiceBundle& bundle : set->decoChoicesReferences) {
      const Shared<DecoChoice> choice = bundle.decoChoiceReference.loadedAsset();
      if (!choice) continue;
      // A choice named by two bundles enters the list once, while the question of the later bundle
      // replaces the earlier one in the dictionary.
      if (std::ranges::find(set->_decoChoices, choice) == set->_decoChoices.end())
        set->_decoChoices.push_back(choice);
      set->_decoChoiceToQuestionDictionary[choice] = bundle.decoQuestionReference.loadedAsset();
    }
    // Holders that wait see the prices of the override too, so the load completes after it,
    // however the override ends.
    std::exception_ptr failure;
    try {
      co_await LoadOverrides(set, service);
    } catch (...) {
      failure = std::current_exception();
    }
    _awaiter.Complete();
    // Only the caller that started the load receives the failure; holders waiting on the awaiter
    // just resume.
    if (failure) std::rethrow_exception(failure);
  }

 private:
  static Task<> LoadOverrides(Shared<DecoSet> set, Shared<MetaDecoService> service);

  /// A failed load completes with nothing; the set's load still completes.
  template <class T>
  static Task<> Ignore(Task<T> load) {
    // Covers exceptions derived from std::exception; anything else still travels up through
    // WhenAll.
    try {
      co_await load;
    } catch (const std::exception&) {
    }
  }
};

Task<> LoadDecoSetAsyncOperation::LoadOverrides(Shared<DecoSet> set,
                                                Shared<MetaDecoService> service) {
  // Without a key the choices keep the prices of their own assets.
  if (set->decoChoicesOverrideDataKey.empty()) co_return;
  // The service passes the key to the inventory, where LoadDecoSetsAsync reads it back for the
  // copies it makes.
  if (service) service->SetDecoSetChoicesOverrideKey(set->uid(), set->decoChoicesOverrideDataKey);
  set->_decoChoicesOverrideDataHandle =
      Assets::Load<DecoSetChoicesOverrideData>(set->decoChoicesOverrideDataKey);
  set->_decoChoicesOverrideData = co_await set->_decoChoicesOverrideDataHandle.AsTask();
  if (!set->_decoChoicesOverrideData)
    throw std::runtime_error("No star prices at " + set->decoChoicesOverrideDataKey);
  // Needs _decoChoices to be filled already, which is why Execute calls this function after its
  // loop over the bundles.
  set->_decoChoicesOverrideData->PerformOverrides(set->_decoChoices);
}

/// Releases a set's pictures, choices and questions.
class UnloadDecoSetAsyncOperation : public DecoSetAsyncOperation {
 public:
  using DecoSetAsyncOperation::DecoSetAsyncOperation;
  OperationType operationType() const override { return OperationType::Unload; }

  // Mirrors the references that the load requested and has no suspension point, so the operation
  // is complete when this returns.
  void Execute() {
    for (const auto& [element, reference] : _decoSet->skinDictionary)
      if (reference) reference.ReleaseAsset();
    for (const DecoSetChoiceBundle& bundle : _decoSet->decoChoicesReferences) {
      if (bundle.decoChoiceReference) bundle.decoChoiceReference.ReleaseAsset();
      if (bundle.decoQuestionReference) bundle.decoQuestionReference.ReleaseAsset();
    }
    _awaiter.Complete();
  }
};

// The set.

DecoSet::~DecoSet() { roomRewardProgressionDataAssetReference.ReleaseAsset(); }

Shared<DecoSet> DecoSet::CloneSet() const {
  const Shared<DecoSet> copy = MakeShared<DecoSet>();
  CloneContext context;
  // Copies the fields in the type's description, so a new field must be listed there to reach the
  // copies. The name and uid are set by hand below, and the copy starts with no loaded choices, no
  // holders and no operation.
  context.CopyFields(this, copy.get(), StaticType());
  copy->name = name;
  copy->_uid = _uid;
  return copy;
}

DateTime DecoSet::startDate() const {
  // The text is parsed on each call, so a bad date is logged and reported each time someone asks,
  // including during the sort of the sets.
  if (const auto parsed = DateTime::TryParse(_startDate)) return *parsed;
  const std::string message = "Incorrect Date Time string for " + name + ": " + _startDate;
  Log::Warning("[DecoSet] {}", message);
  if (const auto reporter = Service::Get<ILogReporter>())
    reporter->ReportNonFatalState("Incorrect Date For Deco Set", message);
  // The earliest date makes such a set sort to the front and count as already started.
  return DateTime::MinValue();
}

bool DecoSet::hasLoaded() const {
  return _decoSetAsyncOperation && _decoSetAsyncOperation->awaiter().IsCompleted();
}

Task<> DecoSet::LoadDecoSet(Shared<MetaDecoService> metaDecoService) {
  using Type = DecoSetAsyncOperation::OperationType;
  // After an unload the current operation is of the other kind, so the next call falls through and
  // starts a fresh load.
  if (_decoSetAsyncOperation && _decoSetAsyncOperation->operationType() == Type::Load) {
    // A further holder; it waits for a load still under way, so that it never sees a set without
    // its choices.
    ++_referenceCount;
    co_await _decoSetAsyncOperation->awaiter().Wait();
    co_return;
  }
  const auto load = MakeShared<LoadDecoSetAsyncOperation>(Ref<DecoSet>(this));
  // Stored before the load is awaited, so that a second call made meanwhile joins this load
  // instead of starting another. The local pointer keeps the operation alive even if the member is
  // replaced.
  _decoSetAsyncOperation = load;
  co_await load->Execute(std::move(metaDecoService));
}

void DecoSet::Unload() {
  using Type = DecoSetAsyncOperation::OperationType;
  // The count holds only the holders beyond the first. Three calls of LoadDecoSet leave it at 2;
  // two calls of Unload bring it to 0, and the third goes on to release the content.
  if (_decoSetAsyncOperation && _referenceCount > 0) {
    --_referenceCount;
    return;
  }
  // A surplus unload leaves the count alone.
  if (_decoSetAsyncOperation && _decoSetAsyncOperation->operationType() == Type::Unload) return;
  // The set lets go of its own pointers to choices and questions before the references release the
  // assets.
  _decoChoices.clear();
  _decoChoiceToQuestionDictionary.clear();
  _referenceCount = 0;
  const auto unload = MakeShared<UnloadDecoSetAsyncOperation>(Ref<DecoSet>(this));
  _decoSetAsyncOperation = unload;
  unload->Execute();
  if (_decoChoicesOverrideData) {
    _decoChoicesOverrideData = nullptr;
    _decoChoicesOverrideDataHandle.Release();
  }
}

bool DecoSet::IsComplete(IDecoChoiceInventory& inventory) const {
  // Asks by the id in each bundle, so the set's content need not be loaded. A choice the inventory
  // does not know falls back to Purchasable and makes the set incomplete; a set without bundles is
  // complete.
  for (const DecoSetChoiceBundle& bundle : decoChoicesReferences) {
    const DecoChoiceState state =
        inventory.GetDecoChoiceState(bundle.decoChoiceId, DecoChoiceState::Purchasable);
    if (state != DecoChoiceState::Unlocked && state != DecoChoiceState::Seen) return false;
  }
  return true;
}

Task<> DecoSet::LoadRoomProgressionManager(Shared<MemoryCard> memoryCard,
                                           Shared<RewardService> rewardService) {
  // Holds the set across the await, since callers in MetaDecoService start this task without
  // keeping it.
  const auto self = SharedFrom(this).As<DecoSet>();
  try {
    if (roomRewardProgressionDataAssetReference)
      _progressionData = co_await roomRewardProgressionDataAssetReference.LoadAssetAsync().AsTask();
    // Each call builds a new manager, which is how the prize track moves to another memory card.
    // It comes after the progression data, which the manager can ask the set for.
    roomProgressionManager = MakeShared<RoomProgressionManager>(memoryCard, rewardService);
    roomProgressionManager->LoadProgressDataProvider(self);
  } catch (const std::exception& error) {
    // Logged and not passed on, because the service does not await this task and would never see
    // the exception.
    Log::Warning("[DecoSet] The prize track of {} did not load: {}", name, error.what());
  }
}

Shared<DecoChoice> DecoSet::GetCheapestDecoChoice(
    const Shared<MetaDecoService>& metaDecoService) const {
  Shared<DecoChoice> cheapest;
  for (const auto& choice : _decoChoices) {
    // Without a service the choice's own starting state decides, so no purchase or start date is
    // taken into account.
    const DecoChoiceState state =
        metaDecoService ? metaDecoService->GetDecoChoiceState(choice, choice->startingState())
                        : choice->startingState();
    if (state != DecoChoiceState::Purchasable) continue;
    if (!cheapest || choice->starCost < cheapest->starCost) cheapest = choice;
  }
  return cheapest;
}

std::string DecoSet::GetDisplayName() const {
  const auto localization = Service::Get<LocalizationService>();
  // Falls back to the raw key when no localization service is registered.
  return localization ? localization->Localize(setNameLocKey) : setNameLocKey;
}

Shared<RoomRewardProgressionData> DecoSet::GetProgressionData() const { return _progressionData; }

int DecoSet::GetTotalNumberOfStars() const {
  if (!_progressionData || _progressionData->roomRewardDatas.empty()) return 0;
  // The threshold of the last reward serves as the total, which relies on the list being in rising
  // order: thresholds of 5, 12 and 20 give 20.
  const auto& last = _progressionData->roomRewardDatas.back();
  return last ? last->NumberOfStarsSpentToUnlockReward : 0;
}

// Pictures.

Shared<Sprite> DecoSetSkinSupport::GetSprite(const Shared<DecoSet>& decoSet,
                                             VastmarkEstateSkinElement element) {
  if (!decoSet || !decoSet->hasLoaded()) return nullptr;
  const auto found = decoSet->skinDictionary.find(element);
  if (found == decoSet->skinDictionary.end()) return nullptr;
  return found->second.loadedAsset();
}

}  // namespace quillmoor
