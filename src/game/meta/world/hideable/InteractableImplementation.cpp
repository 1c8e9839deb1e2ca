/*
 * Changes the lock count behind an element's input, then passes the resulting state to the
 * callback, if one is set, even when the count stayed the same.
 */
#include "game/meta/world/hideable/InteractableImplementation.h"

namespace quillmoor {

void InteractableImplementation::SetInteractable(bool isInteractable) {
  if (!isInteractable) {
    ++_lockCount;
  } else if (_lockCount > 0) {
    --_lockCount;
  }
  Notify();
}

void InteractableImplementation::ForceInteractable(bool isInteractable) {
  _lockCount = isInteractable ? 0 : 1;
  Notify();
}

void InteractableImplementation::Notify() const {
  if (_onUpdate) _onUpdate(isInteractable());
}

}  // namespace quillmoor
