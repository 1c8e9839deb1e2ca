/*
 * Adds one decision to the base popup configuration: whether the decline button is visible, read
 * from the window logic on the same object.
 */
#include "engine/reflect/Describe.h"
#include "game/ui/hud/dialogs/ConfirmationPopupWindowLogic.h"

namespace quillmoor {

/// Shows the confirmation popup's second button only when there is a second answer.
class ConfirmationOptionalDeclineButtonPopupViewConfigurator
    : public ConfirmationPopupViewConfigurator {
  ENGINE_TYPE(ConfirmationOptionalDeclineButtonPopupViewConfigurator,
              ConfirmationPopupViewConfigurator)

 public:
  void DynamicConfigure(Shared<WindowViewConfiguration> configuration) override {
    // The base goes first, so the button's visibility is settled last.
    Base::DynamicConfigure(configuration);
    const auto logic = GetComponent<ConfirmationPopupWindowLogic>();
    // Sets the state both ways, so a reused popup gets its button back; without the logic
    // component it is hidden.
    _declineButton->SetActive(logic && logic->hasDeclineOption());
  }

 private:
  Ref<SceneObject> _declineButton;
};

ENGINE_DESCRIBE(ConfirmationOptionalDeclineButtonPopupViewConfigurator) {
  ENGINE_FIELDS(_declineButton);
}

}  // namespace quillmoor
