#pragma once

#include <vector>

#include "game/backend/sync/MemoryCardSlotUIConfig.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// One copy's side of the save chooser.
class MemoryCardSlotUI : public Component {
  ENGINE_TYPE(MemoryCardSlotUI, Component)

 public:
  Event<Ref<MemoryCardSlotUI>> OnMemoryCardSlotUIChosen;

  void Initialization(Shared<MemoryCardSlotUIConfig> config);
  void MemoryCardSlotUIChosen() { OnMemoryCardSlotUIChosen(Ref<MemoryCardSlotUI>(this)); }
  Shared<MemoryCardSlotUIConfig> GetConfig() const { return _config; }

 private:
  Ref<Text> _headerTextComponent;
  Ref<Text> _levelTextComponent;
  Ref<Text> _coinsTextComponent;
  Ref<Text> _dateTextComponent;
  Ref<SceneObject> _recommendedSaveSlotBanner;
  Shared<MemoryCardSlotUIConfig> _config;
};

/// The save chooser: the cloud's copy on the left, the device's on the right. A pick is confirmed
/// in a second popup before it is handed back.
class NivoraMemoryCardSynchronization : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraMemoryCardSynchronization, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void OnMemoryCardSlotUIChosen(Ref<MemoryCardSlotUI> memoryCardSlotUi);
  void HandleOnMemoryCardConfirmed(bool isConfirmed);
  /// The player has to choose.
  void AndroidEscapeButtonPressed() override {}

 private:
  void ReleaseBackKey();

  Ref<MemoryCardSlotUI> _leftMemoryCardSlotUI;
  Ref<MemoryCardSlotUI> _rightMemoryCardSlotUI;
  Shared<IMemoryCardCollisionReceiver> _receiver;
  std::vector<Shared<WindowViewConfiguration>> _processedConfigurations;
  Action<bool> _onCompleteCallback;
  std::string _saveTypeString;
};

/// Asks whether the picked copy is the one to keep.
class NivoraMemoryCardSynchronizationConfirmation : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraMemoryCardSynchronizationConfirmation, NivoraWindowLogic)

 public:
  static Event<bool>& OnMemoryCardConfirmed();

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void OnYesButtonClicked();
  void OnNoButtonClicked();
  void AndroidEscapeButtonPressed() override { OnNoButtonClicked(); }

 private:
  Ref<MemoryCardSlotUI> _memoryCardSlotUI;
  Shared<IMemoryCardCollisionReceiver> _receiver;
  std::string _saveTypeString;
  bool _isLocal = false;
};

}  // namespace quillmoor
