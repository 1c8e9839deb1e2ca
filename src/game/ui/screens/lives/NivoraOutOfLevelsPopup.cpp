#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/events/EventService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

namespace {

/// The running match-3 events that put their own words on the popup, in list order.
std::vector<Shared<EventInstanceMatch3>> OverridingEvents() {
  std::vector<Shared<EventInstanceMatch3>> overriding;
  if (const auto events = Service::Get<EventService>()) {
    for (const auto& event : events->GetActiveMatch3Events()) {
      if (event && event->DoesOverrideOutOfLevelsPopup()) overriding.push_back(event);
    }
  }
  return overriding;
}

}  // namespace

/// "NivoraOutOfLevelsPopup": every level is won. A running event may offer its own way on.
class NivoraOutOfLevelsPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraOutOfLevelsPopup, NivoraWindowLogic)

 public:
  void Init(Ref<Window> window) override;
  void ExitButton() override;
  void WindowHidden(Ref<Window> window) override;

 private:
  Ref<Button> _confirmationButton;
  Ref<Text> _confirmationButtonText;
  Ref<Text> _headerText;
  Ref<Text> _descriptionText;
  bool _exitButtonPressed = false;
};

ENGINE_DESCRIBE(NivoraOutOfLevelsPopup) {
  ENGINE_FIELDS(_confirmationButton, _confirmationButtonText, _headerText, _descriptionText);
}

void NivoraOutOfLevelsPopup::Init(Ref<Window> window) {
  Base::Init(window);
  _exitButtonPressed = false;
  _confirmationButtonText->SetText(Localized("out_of_levels_great_job"));
  _descriptionText->SetText(Localized("out_of_levels_body"));
  // With several, the last one's words and action stand.
  for (const auto& event : OverridingEvents()) {
    _confirmationButtonText->SetText(event->GetOutOfLevelsPopupConfirmationText());
    _headerText->SetText(event->GetOutOfLevelsPopupHeader());
    _descriptionText->SetText(event->GetOutOfLevelsPopupDescriptionText());
    _confirmationButton->onClick.ClearBound();
    _confirmationButton->onClick.Clear();
    if (auto action = event->GetOutOfLevelsPopupConfirmationAction()) {
      _confirmationButton->onClick.AddOwnerless(std::move(action));
    }
  }
}

void NivoraOutOfLevelsPopup::ExitButton() {
  Base::ExitButton();
  _exitButtonPressed = true;
}

void NivoraOutOfLevelsPopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  if (_exitButtonPressed) return;
  for (const auto& event : OverridingEvents()) {
    if (const auto callback = event->GetOutOfLevelsPopupCloseCallback()) callback();
  }
}

/// "NivoraOutOfLevelsCompletedPopup": the end-of-content event's track is finished; replaying is
/// free. Its event follows it closing.
class NivoraOutOfLevelsCompletedPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraOutOfLevelsCompletedPopup, NivoraWindowLogic)

 public:
  void Init(Ref<Window> window) override {
    Base::Init(window);
    _playButton->onClick.Add(this, &NivoraOutOfLevelsCompletedPopup::OnPlayButtonPressed);
  }
  void ExitButton() override {
    _playButton->onClick.Remove(this, &NivoraOutOfLevelsCompletedPopup::OnPlayButtonPressed);
    Base::ExitButton();
  }
  void OnPlayButtonPressed() { ExitButton(); }

 private:
  Ref<Button> _playButton;
};

ENGINE_DESCRIBE(NivoraOutOfLevelsCompletedPopup) { ENGINE_FIELDS(_playButton); }

}  // namespace quillmoor
