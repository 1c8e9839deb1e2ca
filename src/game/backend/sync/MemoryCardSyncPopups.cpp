/*
 * Runs the two windows in which the player picks one of two saves. The chooser fills its slots
 * from the window's parameters, and a click opens the confirmation window with the picked config.
 * The answer returns through a static event, on which the chooser runs its completion callback. On
 * a yes, the confirmation window itself hands the pick to the receiver. The Android back key is
 * locked when the chooser is shown and unlocked once an answer has arrived.
 */
#include "game/backend/sync/MemoryCardSyncPopups.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {
namespace {

constexpr char kConfirmationWindow[] = "NivoraMemoryCardSynchronizationConfirmationPopup";
constexpr char kFeature[] = "facebook_connect";  // Also after an Apple log-in.

void Interaction(const char* type, const char* subFeature, const std::string& description = {}) {
  ZuraService::SendGameInteraction(type, kFeature, subFeature, description);
}

// Locking and unlocking must name the same context, or the lock would stay on.
void LockBackKey(bool locked) {
  const auto input = InputManager::Instance();
  if (!input) return;
  locked ? input->LockAndroidBackButton(AndroidBackButtonLockContext::UnsupportedByWindow)
         : input->UnlockAndroidBackButton(AndroidBackButtonLockContext::UnsupportedByWindow);
}

}  // namespace

ENGINE_DESCRIBE(MemoryCardSlotUI) {
  ENGINE_FIELDS(_headerTextComponent, _levelTextComponent, _coinsTextComponent, _dateTextComponent,
                _recommendedSaveSlotBanner);
  ENGINE_METHODS(MemoryCardSlotUIChosen);
}
ENGINE_DESCRIBE(NivoraMemoryCardSynchronization) {
  ENGINE_FIELDS(_leftMemoryCardSlotUI, _rightMemoryCardSlotUI);
}
ENGINE_DESCRIBE(NivoraMemoryCardSynchronizationConfirmation) {
  ENGINE_FIELDS(_memoryCardSlotUI);
  ENGINE_METHODS(OnYesButtonClicked, OnNoButtonClicked);
}

void MemoryCardSlotUI::Initialization(Shared<MemoryCardSlotUIConfig> config) {
  _config = std::move(config);
  // Without a config the texts stay as they were, and GetConfig returns null.
  if (!_config) return;
  _headerTextComponent->SetText(_config->headerText);
  _levelTextComponent->SetText(_config->levelText);
  _coinsTextComponent->SetText(_config->coinCountText);
  _dateTextComponent->SetText(_config->dateText);
  if (_recommendedSaveSlotBanner) _recommendedSaveSlotBanner->SetActive(_config->isRecommended);
}

void NivoraMemoryCardSynchronization::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  LockBackKey(true);
  const Shared<WindowViewConfiguration> configuration = window->windowViewConfiguration;
  // Each configuration is handled once. Shown again with the same one, or with none, the window
  // steps back instead of asking again.
  if (!configuration || std::ranges::find(_processedConfigurations, configuration) !=
                            _processedConfigurations.end()) {
    return WindowManager::Instance()->Back();
  }
  _processedConfigurations.push_back(configuration);
  for (const auto& slot : {_leftMemoryCardSlotUI, _rightMemoryCardSlotUI}) {
    // Removing before adding keeps a single subscription when the window is shown again; with two,
    // one click would open two confirmations.
    slot->OnMemoryCardSlotUIChosen.Remove(
        this, &NivoraMemoryCardSynchronization::OnMemoryCardSlotUIChosen);
    slot->OnMemoryCardSlotUIChosen.Add(this,
                                       &NivoraMemoryCardSynchronization::OnMemoryCardSlotUIChosen);
  }
  _leftMemoryCardSlotUI->Initialization(
      Parameter("cloudMemoryCardUIConfig").As<Shared<MemoryCardSlotUIConfig>>());
  _rightMemoryCardSlotUI->Initialization(
      Parameter("localMemoryCardUIConfig").As<Shared<MemoryCardSlotUIConfig>>());
  _receiver = Parameter("IMemoryCardCollisionReceiver").As<Shared<IMemoryCardCollisionReceiver>>();
  _onCompleteCallback = Parameter("callback").As<Action<bool>>();
  Interaction(ZuraService::INTERACTION_TYPE_VIEW, "select_save_game");
}

void NivoraMemoryCardSynchronization::OnMemoryCardSlotUIChosen(
    Ref<MemoryCardSlotUI> memoryCardSlotUi) {
  const Shared<MemoryCardSlotUIConfig> chosen = memoryCardSlotUi->GetConfig();
  // The side is found by comparing configs, not slots: the left one gives "online_save" and
  // isLocal false, the right one "device_save" and true.
  const bool isLocal = chosen == _rightMemoryCardSlotUI->GetConfig();
  _saveTypeString = chosen == _leftMemoryCardSlotUI->GetConfig() ? "online_save" : "device_save";
  Interaction("click", "select_save_game", _saveTypeString);
  WindowManager::Instance()->NavigateTo(
      kConfirmationWindow,
      WindowViewConfiguration::With({{"memoryCardUIConfig", chosen},
                                     {"IMemoryCardCollisionReceiver", _receiver},
                                     {"saveTypeString", _saveTypeString},
                                     {"isLocal", isLocal}}));
  // The event is static, so the chooser can listen without holding the confirmation window.
  NivoraMemoryCardSynchronizationConfirmation::OnMemoryCardConfirmed().Add(
      this, &NivoraMemoryCardSynchronization::HandleOnMemoryCardConfirmed);
}

void NivoraMemoryCardSynchronization::HandleOnMemoryCardConfirmed(bool isConfirmed) {
  // The event outlives both windows. Without this removal, a second pick would run the handler
  // twice.
  NivoraMemoryCardSynchronizationConfirmation::OnMemoryCardConfirmed().Remove(
      this, &NivoraMemoryCardSynchronization::HandleOnMemoryCardConfirmed);
  Interaction(isConfirmed ? "yes" : "no", "confirm_save_game", _saveTypeString);
  if (isConfirmed) {
    for (const auto& slot : {_leftMemoryCardSlotUI, _rightMemoryCardSlotUI})
      slot->OnMemoryCardSlotUIChosen.Remove(
          this, &NivoraMemoryCardSynchronization::OnMemoryCardSlotUIChosen);
    // The confirmation window has already closed itself before raising the event, so this step
    // back is meant for the chooser.
    WindowManager::Instance()->Back();
  }
  // The member is emptied before the call, so the callback runs at most once even if it leads back
  // here. Its argument is false for either answer and does not carry the choice.
  if (const auto callback = std::exchange(_onCompleteCallback, nullptr)) callback(false);
  ReleaseBackKey();
}

void NivoraMemoryCardSynchronization::ReleaseBackKey() { LockBackKey(false); }

Event<bool>& NivoraMemoryCardSynchronizationConfirmation::OnMemoryCardConfirmed() {
  static Event<bool> event;
  return event;
}

void NivoraMemoryCardSynchronizationConfirmation::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _memoryCardSlotUI->Initialization(
      Parameter("memoryCardUIConfig").As<Shared<MemoryCardSlotUIConfig>>());
  _receiver = Parameter("IMemoryCardCollisionReceiver").As<Shared<IMemoryCardCollisionReceiver>>();
  _saveTypeString = Parameter("saveTypeString").As<std::string>();
  _isLocal = Parameter("isLocal").As<bool>();
  Interaction(ZuraService::INTERACTION_TYPE_VIEW, "confirm_save_game", _saveTypeString);
}

void NivoraMemoryCardSynchronizationConfirmation::OnYesButtonClicked() {
  // Closing comes before the event, because the chooser's handler steps back once more and must
  // not hit this window.
  WindowManager::Instance()->Back();
  OnMemoryCardConfirmed()(true);
  // The receiver hears of the pick only after the event's handlers, so the chooser's callback has
  // already run by then.
  if (_receiver) _receiver->MemoryCardCollisionSlotSelected(_memoryCardSlotUI->GetConfig());
  // The decoration inventory keeps the same side.
  if (const auto deco = Service::Get<MetaDecoService>()) deco->UpdateDecoMemoryCard(_isLocal);
}

// Only the event reports a no; neither the receiver nor the decoration service is told.
void NivoraMemoryCardSynchronizationConfirmation::OnNoButtonClicked() {
  WindowManager::Instance()->Back();
  OnMemoryCardConfirmed()(false);
}

}  // namespace quillmoor
