#pragma once

#include "game/services/LiveEvents.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class DateTimeWidget;
class GiftConfig;
namespace save {
class User;
}

/// Picks a moment, typed in, from the device's clock or from the start of an event or a gift, and
/// hands it to the time service as the debug time. This game's time service keeps its own clock,
/// so accepting changes no schedule: the tests move time through the platform's clock.
class NivoraDebugTimeTravelPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugTimeTravelPopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void InitEventDropdown();
  void InitGiftDropdown();
  void OnEventSelectionChanged(int index);
  void OnGiftSelectionChanged(int index);
  void SetCurrentTime();
  void UnsetCurrentTime();
  void Accept();
  void Cancel();
  void Init() {}

  Ref<DateTimeWidget> _dateTimeWidget;
  Ref<Dropdown> _eventDropdown;
  Ref<Dropdown> _giftDropdown;

 protected:
  void Awake() override;

 private:
  std::vector<LiveEvents::Scheduled> _eventList;
  std::vector<Shared<GiftConfig>> _giftList;
};

/// Picks the moment the game was first installed, which the offers' and the experiments'
/// days-since-install tests count from. The save takes it at its next writing.
class NivoraDebugInstallTimePopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugInstallTimePopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void Accept();
  void Cancel();
  void Init() {}

  Ref<DateTimeWidget> _dateTimeWidget;

 private:
  Shared<save::User> user;
};

}  // namespace quillmoor
