#pragma once

#include "game/backend/sync/MemoryCardSlotUIConfig.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class WindowViewConfiguration;

/// Lets the player pick one of two copies of a container, the cloud's and the device's, in the save
/// chooser. It joins the popup queue, but opens the chooser at once.
class MemorySystemCollisionResolver : public Object,
                                      public IPopupProvider,
                                      public IMemoryCardCollisionReceiver {
 public:
  static constexpr char SYNC_WINDOW_ID[] = "NivoraMemoryCardSynchronizationPopup";

  MemorySystemCollisionResolver(Shared<IMemorySystem> localMemoryCard,
                                Shared<IMemorySystem> cloudMemoryCard);

  /// Joins the queue and opens the chooser. Subscribe to the events first.
  void Start();

  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void MemoryCardCollisionSlotSelected(Shared<MemoryCardSlotUIConfig> config) override;
  void MemoryCardCollisionSlotSelected(bool isLocal);
  bool HasPopupForLocation(PopupLocation popupLocation) override { return true; }
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  /// Called by the handler once the picked copy is in place.
  virtual void CollisionResolutionComplete(Shared<IMemorySystem> memoryCardChosen) = 0;

  Shared<IMemorySystem> GetLocalMemoryCard() const { return _localMemoryCard; }
  Shared<IMemorySystem> GetCloudMemoryCard() const { return _cloudMemoryCard; }
  bool DidChooseCloudMemoryCard() const { return _didChooseCloudMemoryCard; }

  Event<> OnCollisionBetweenMemoryCardResolvedSuccess;
  Event<Shared<IMemorySystem>> OnCollisionBetweenMemoryCardChosen;

 protected:
  /// None when there is nothing to show.
  virtual Shared<WindowViewConfiguration> GetSyncWindowConfig() = 0;
  virtual void StartFlow();
  void LeaveQueue();

  Action<bool> _onSuccessForIPopupProvider;
  Shared<PopupService> _popupService;
  Shared<IMemorySystem> _localMemoryCard;
  Shared<IMemorySystem> _cloudMemoryCard;
  bool _didChooseCloudMemoryCard = false;
};

/// The resolver of the game's save: it recommends the copy that is further on, and ends with the
/// confirmation of the login that brought the cloud copy.
class CollisionBetweenMemoryCardResolver : public MemorySystemCollisionResolver {
 public:
  using MemorySystemCollisionResolver::MemorySystemCollisionResolver;

  void CollisionResolutionComplete(Shared<IMemorySystem> memoryCardChosen) override;
  /// The further level, then more coins, then the later save, then the cloud's.
  static Shared<IMemorySystem> GetRecommendedMemoryCard(Shared<IMemorySystem> localMemoryCard,
                                                        Shared<IMemorySystem> cloudMemoryCard);

 protected:
  Shared<WindowViewConfiguration> GetSyncWindowConfig() override;

 private:
  void OnLoginFlowComplete();
};

/// The resolver of the decoration-choice inventory. It opens no window: the player's answer for the
/// game's save decides it too.
class CollisionBetweenDecoChoiceInventoryResolver : public MemorySystemCollisionResolver {
 public:
  using MemorySystemCollisionResolver::MemorySystemCollisionResolver;

  bool HasPopupForLocation(PopupLocation) override { return false; }
  void CollisionResolutionComplete(Shared<IMemorySystem>) override {
    OnCollisionBetweenMemoryCardResolvedSuccess();
  }

 protected:
  Shared<WindowViewConfiguration> GetSyncWindowConfig() override { return nullptr; }
  void StartFlow() override {
    if (const auto done = std::exchange(_onSuccessForIPopupProvider, nullptr)) done(false);
  }
};

}  // namespace quillmoor
