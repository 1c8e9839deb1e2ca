/*
 * Two popups for a player who has run out of levels. The first starts with stock words, lets
 * running events replace its words and its button's action, and calls the events back once it is
 * hidden, unless it was left through ExitButton. The second has one button that does the same as
 * leaving. In both, Init prepares the state that the closing methods rely on.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/services/LiveEvents.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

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
  // Cleared on every Init, or an earlier exit would silence the events' close callbacks the next
  // time.
  _exitButtonPressed = false;
  _confirmationButtonText->SetText(Localized("out_of_levels_great_job"));
  _descriptionText->SetText(Localized("out_of_levels_body"));
  // With several, the last one's words and action stand.
  const auto events = Service::Get<LiveEvents>();
  // The reference is not const because the confirm action is moved out of the list, which is a
  // temporary that lives as long as the loop.
  for (LiveEvents::OutOfLevelsWords& words :
       events ? events->OutOfLevelsPopupWords() : std::vector<LiveEvents::OutOfLevelsWords>()) {
    _confirmationButtonText->SetText(words.confirmation);
    _headerText->SetText(words.header);
    _descriptionText->SetText(words.description);
    // Both calls come before the new action is added, so actions do not pile up: with two events,
    // the second pass drops what the first one added, and one press runs one action.
    _confirmationButton->onClick.ClearBound();
    _confirmationButton->onClick.Clear();
    if (words.confirm) _confirmationButton->onClick.AddOwnerless(std::move(words.confirm));
  }
}

void NivoraOutOfLevelsPopup::ExitButton() {
  Base::ExitButton();
  _exitButtonPressed = true;
}

void NivoraOutOfLevelsPopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  // Leaving through ExitButton skips the callbacks; they are for a window that was hidden in
  // another way.
  if (_exitButtonPressed) return;
  const auto events = Service::Get<LiveEvents>();
  for (const Action<>& callback :
       events ? events->OutOfLevelsPopupCloseCallbacks() : std::vector<Action<>>()) {
    if (callback) callback();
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
    // Undoes the Add in Init, so that opening the popup again does not leave the button with two
    // listeners. The play button comes through here too.
    _playButton->onClick.Remove(this, &NivoraOutOfLevelsCompletedPopup::OnPlayButtonPressed);
    Base::ExitButton();
  }
  void OnPlayButtonPressed() { ExitButton(); }

 private:
  Ref<Button> _playButton;
};

ENGINE_DESCRIBE(NivoraOutOfLevelsCompletedPopup) { ENGINE_FIELDS(_playButton); }

}  // namespace quillmoor
