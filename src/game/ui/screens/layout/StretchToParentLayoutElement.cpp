/*
 * Copies a given rectangle's size on the chosen axes into this element's layout values and its own
 * rectangle.
 */
#include "game/ui/screens/layout/StretchToParentLayoutElement.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(StretchToParentLayoutElement) {
  ENGINE_FIELDS(_parent, stretchWidth, stretchHeight);
}

void StretchToParentLayoutElement::Start() {
  CallAfter(this, EndOfFrame(), [this] { Stretch(); });
}

void StretchToParentLayoutElement::Stretch() {
  // Starting from the current size lets an axis that is not stretched, or a missing parent, keep
  // its own.
  Vec2 size = RectOf(this)->Size();
  if (_parent && stretchWidth) {
    size.x = _parent->Size().x;
    SetMinWidth(size.x);
    SetPreferredWidth(size.x);
  }
  if (_parent && stretchHeight) {
    size.y = _parent->Size().y;
    SetMinHeight(size.y);
    SetPreferredHeight(size.y);
  }
  RectOf(this)->SetSizeDelta(size);
}

}  // namespace quillmoor
