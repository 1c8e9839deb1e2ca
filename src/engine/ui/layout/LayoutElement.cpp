/*
 * Supplies the sizes set by hand on an object as one more voice in its measurement.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(LayoutElement) {
  type.Field("ignoreLayout", &Self::_ignoreLayout);
  type.Field("minWidth", &Self::_minWidth).Field("minHeight", &Self::_minHeight);
  type.Field("preferredWidth", &Self::_preferredWidth);
  type.Field("preferredHeight", &Self::_preferredHeight);
  type.Field("flexibleWidth", &Self::_flexibleWidth);
  type.Field("flexibleHeight", &Self::_flexibleHeight);
}

// Unset fields go out as -1, which the vote skips, so one element can override the width and leave
// the height to others.
LayoutSize LayoutElement::Measure(int axis) const {
  if (axis == 0) return {_minWidth, _preferredWidth, _flexibleWidth};
  return {_minHeight, _preferredHeight, _flexibleHeight};
}

}  // namespace engine
