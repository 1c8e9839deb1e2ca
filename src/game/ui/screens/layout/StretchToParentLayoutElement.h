#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "game/Game.h"

namespace quillmoor {

/// Takes another rectangle's width or height once, at the end of the frame it starts in.
class StretchToParentLayoutElement : public LayoutElement {
  ENGINE_TYPE(StretchToParentLayoutElement, LayoutElement)

 public:
  void SetStretchWidth(bool stretch) { Assign(stretchWidth, stretch); }
  void SetStretchHeight(bool stretch) { Assign(stretchHeight, stretch); }

 protected:
  void Start() override;

 private:
  void Stretch();

  Ref<RectTransform> _parent;
  bool stretchWidth = false;
  bool stretchHeight = false;
};

}  // namespace quillmoor
