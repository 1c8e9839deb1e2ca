#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Lays a row or column out once, on the frame after it is shown, and then leaves it as it is, so
/// that later changes of its children do not move it about.
class LayoutRefresher : public Component {
  ENGINE_TYPE(LayoutRefresher, Component)

 public:
  void RefreshLayout();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Ref<LinearLayoutGroup> _layoutGroup;
  Ref<ContentSizeFitter> _contentSizeFitter;  ///< May be missing.
  Ref<RectTransform> _rectTransform;
};

}  // namespace quillmoor
