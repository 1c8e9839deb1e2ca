/*
 * Turns status changes of one top HUD element into calls that can be bound on an object. It reads
 * the status once on awake, then follows the controller's event, and makes a call only where the
 * status differs from what it remembers.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/CallList.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

/// Lets any object react when one element of the top HUD comes, goes or is switched off.
class TopHudControllerObserver : public Component {
  ENGINE_TYPE(TopHudControllerObserver, Component)

 protected:
  void Awake() override {
    // HasFlag finds None in any element, so without this return the component would react to them
    // all.
    if (_observedElement == HudElement::None) return;
    const auto hud = TopHudController::instance();
    hud->OnTopHudElementChanged.Add(this, &Self::OnChanged);
    OnChanged(_observedElement, hud->GetHudElementStatus(_observedElement));
  }

 private:
  void OnChanged(HudElement element, HudElementStatus status) {
    // The event brings single elements, so the observed value must be a single flag: Lives | Coins
    // would match only the call from Awake.
    if (!HasFlag(element, _observedElement)) return;
    const bool onScreen = HasFlag(status, HudElementStatus::OnScreen);
    if (std::exchange(_isOnScreen, onScreen) != onScreen)
      onScreen ? _onElementActivated() : _onElementDeactivated();
    const bool interactible = HasFlag(status, HudElementStatus::Interactible);
    if (std::exchange(_isInteractible, interactible) != interactible) {
      interactible ? _onElementBecameInteractive() : _onElementStoppedBeingInteractive();
    }
  }

  HudElement _observedElement = HudElement::None;
  // These describe the object's state at the start. One that starts out hidden needs false here,
  // or the first call for an element on screen would be skipped as no change.
  bool _isOnScreen = true;
  bool _isInteractible = true;
  CallList<> _onElementActivated, _onElementDeactivated;
  CallList<> _onElementBecameInteractive, _onElementStoppedBeingInteractive;
};

ENGINE_DESCRIBE(TopHudControllerObserver) {
  ENGINE_FIELDS(_observedElement, _isOnScreen, _isInteractible, _onElementActivated,
                _onElementDeactivated, _onElementBecameInteractive,
                _onElementStoppedBeingInteractive);
}

}  // namespace quillmoor
