#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Reports when the renderer on its object comes into the view of any camera, and leaves that of
/// all.
class VisibilityBroadcaster : public Component {
  ENGINE_TYPE(VisibilityBroadcaster, Component)

 public:
  static inline Event<bool, Ref<VisibilityBroadcaster>> OnVisibleChanged;

 protected:
  void LateUpdate() override;
  void OnDisable() override { SetVisible(false); }

 private:
  void SetVisible(bool visible);

  bool _isVisible = false;
};

}  // namespace quillmoor
