#pragma once

#include "game/Game.h"
#include "game/meta/decoration/model/IDecoChoiceInventory.h"
#include "game/save/cloud/MemorySystemHandler.h"
#include "game/save/container/MemorySystem.h"
#include "game/save/record/IDataSlot.h"

namespace quillmoor {

/// The stored record of decoration choices, outside the story blackboard.
struct DecoChoiceInventorySlot : IDataSlot {
  /// The three maps.
  struct DecoChoiceInventory {
    OrderedMap<std::string, DecoChoiceState> decoChoiceInventory;     ///< By choice uid.
    OrderedMap<std::string, std::string> decoSetChoicesOverrideKeys;  ///< By set uid; it sticks.
    OrderedMap<std::string, std::string> decoChoiceObtainInfoKeys;    ///< By choice uid.
  };

  Json ToJson() const override;
  /// Reads the record's own keys; the stamps are copied by the container.
  void Deserialize(const Json& rawDictionary);

  DecoChoiceInventory decoChoiceInventory;
  std::string lastSeenDecoSet;
  std::string lastWarnedDecoSet;
  int lastWarnedLevel = 0;
};

/// The save container of the decoration record, with its own file and cloud copy. Its setters
/// never save: the decoration service saves after each change.
class DecoChoiceInventory : public MemorySystem<DecoChoiceInventorySlot>,
                            public IDecoChoiceInventory {
  ENGINE_TYPE(DecoChoiceInventory, Object)

 public:
  static constexpr char SAVE_KEY[] = "DecoChoiceInventory";
  static constexpr char SAVE_KEY_B[] = "DecoChoiceInventoryB";

  explicit DecoChoiceInventory(Shared<TimeService> timeService);

  void Initialize(const std::string& externalfileContent = {}) override;
  bool Reset(const std::string& externalfileContent) override;
  void LoadInitialData() override {}
  std::string remoteSlotId() const override;
  bool ShouldSendToRemote() const override { return true; }

  DecoChoiceState GetDecoChoiceState(const std::string& decoChoiceUid,
                                     DecoChoiceState defaultState) override;
  DecoChoiceState GetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                                     DecoChoiceState defaultState) override;
  /// Stores only a rise.
  void SetDecoChoiceState(const std::string& decoChoiceUid,
                          DecoChoiceState decoChoiceState) override;
  void SetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                          DecoChoiceState decoChoiceState) override;
  std::string GetDecoSetChoicesOverrideKey(const std::string& decoSetUid) override;
  /// Only a non-empty key, and only while the set has none.
  void SetDecoSetChoicesOverrideKey(const std::string& decoSetUid,
                                    const std::string& decoSetChoicesOverrideKey) override;
  void RemoveDecoSetChoicesOverrideKey(const std::string& decoSetUid) override;

  std::string GetDecoChoiceObtainInfoKey(const std::string& decoChoiceUid);
  void SetDecoChoiceObtainInfoKey(const std::string& decoChoiceUid, const std::string& key);
  void RemoveDecoChoiceObtainInfoKey(const std::string& decoChoiceUid);

  std::string GetLastSeenDecoSet();
  void SetLastSeenDecoSet(const std::string& decoSetUid);
  std::string GetLastWarnedDecoSet();
  void SetLastWarnedDecoSet(const std::string& decoSetUid);
  int GetLastWarnedLevel();
  void SetLastWarnedLevel(int level);
  int GetSavedDecoChoicesCount();

 protected:
  std::string GetSaveKey(bool getSecondaryKey) const override;
  Shared<IDataSlot> CreateSlot() const override;
  void LoadData() override;

 private:
  DecoChoiceInventorySlot& record();
};

/// Decides, for the cloud synchronisation, how the decoration record's copies compare.
class DecoChoiceInventoryController : public Object, public IMemorySystemController {
  ENGINE_TYPE(DecoChoiceInventoryController, Object)

 public:
  DecoChoiceInventoryController(Shared<DecoChoiceInventory> inventory,
                                Shared<SocialService> socialService,
                                Shared<TimeService> timeService,
                                Shared<PlayFabRequestService> requestService);
  ~DecoChoiceInventoryController() override;

  Shared<IMemorySystem> CreateNewMemory() override;
  bool ShouldCheckDeviceUidOnly() override;
  Shared<MemorySystemCollisionResolver> GetCollisionResolver(
      Shared<IMemorySystem> onlineMemorySystem, Shared<IMemorySystem> localMemorySystem) override;
  std::string GetRemoteMemoryLocation() override;
  bool AreMemoryCardsOutOfSync(const IMemorySystem& a, const IMemorySystem& b,
                               bool deviceIdOnly) override;
  static bool AreMemoryCardsOutOfSync(DecoChoiceInventory& a, DecoChoiceInventory& b,
                                      bool deviceIdOnly);
  /// Hands the player's answer in a save conflict to the pending one, if any.
  void ResolveConflict(bool keepLocal);

  Shared<MemorySystemHandler<DecoChoiceInventory>> memorySystemHandler;
  Shared<CollisionBetweenDecoChoiceInventoryResolver> collisionBetweenDecoChoiceInventoryResolver;

  Event<> OnDecoChoiceInventorySendToServerSuccess;
  Event<> OnDecoChoiceInventorySendToServerFailure;
  Event<> OnDecoChoiceInventoryUpdateOccured;

 private:
  Shared<DecoChoiceInventory> _inventory;
  Shared<SocialService> _socialService;
  Shared<TimeService> _timeService;
  Shared<PlayFabRequestService> _requestService;

  void OnSocialLogin();
  void OnRetrieveFailure(const std::exception_ptr& error, const std::string& json,
                         const std::string& flow);
};

}  // namespace quillmoor
