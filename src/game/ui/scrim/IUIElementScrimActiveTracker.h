#pragma once

namespace quillmoor {

/// What a part of a control implements to learn that a tutorial lifts the control above the scrim:
/// `active` is false while it is lifted, and true again once it is back in its place.
class IUIElementScrimActiveTracker {
 public:
  virtual ~IUIElementScrimActiveTracker() = default;
  virtual bool active() const = 0;
  virtual void SetActive(bool active) = 0;
};

}  // namespace quillmoor
