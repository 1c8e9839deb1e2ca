/*
 * Implements three ways for an element to hide and show. The default one keeps its own flag and
 * runs events, and the layout one reads the state back from its object and rebuilds the parent's
 * layout. The top HUD one stores no state and asks the controller instead.
 */
#include "game/meta/world/hideable/HideableComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(HideableComponent) {}
ENGINE_DESCRIBE(DefaultHideableComponent) {
  ENGINE_FIELDS(_disableGameObjectOnHide, _onHideAction, _onShowAction);
}
ENGINE_DESCRIBE(LayoutGroupElementHideableComponent) { ENGINE_FIELDS(_buttonParent); }
ENGINE_DESCRIBE(TopHudHideableComponent) { ENGINE_FIELDS(_hudElement); }
ENGINE_DESCRIBE(HighlightableComponent) {}

void DefaultHideableComponent::Show() {
  // The flag changes first, so that handlers run by the action already see the new state. There is
  // no early return, so a repeated call runs them again.
  _isHidden = false;
  if (_disableGameObjectOnHide) sceneObject->SetActive(true);
  _onShowAction();
}

void DefaultHideableComponent::Hide() {
  _isHidden = true;
  if (_disableGameObjectOnHide) sceneObject->SetActive(false);
  _onHideAction();
}

bool LayoutGroupElementHideableComponent::isHidden() const { return !sceneObject->ActiveSelf(); }

// The rebuild at once keeps the group's other buttons from jumping a frame later.
void LayoutGroupElementHideableComponent::Show() {
  if (!isHidden()) return;
  sceneObject->SetActive(true);
  if (_buttonParent) Layout::RebuildNow(_buttonParent);
}

void LayoutGroupElementHideableComponent::Hide() {
  if (isHidden()) return;
  sceneObject->SetActive(false);
  if (_buttonParent) Layout::RebuildNow(_buttonParent);
}

void TopHudHideableComponent::Awake() { _topHudController = TopHudController::instance(); }

bool TopHudHideableComponent::isHidden() const {
  return !_topHudController || !_topHudController->IsActive(_hudElement);
}

void TopHudHideableComponent::Show() {
  // The component itself identifies its request, so Hide can withdraw it by passing only `this`.
  if (_topHudController) _topHudController->ApplyHudElements(this, _hudElement);
}

void TopHudHideableComponent::Hide() {
  if (_topHudController) _topHudController->UnapplyHudElements(this);
}

}  // namespace quillmoor
