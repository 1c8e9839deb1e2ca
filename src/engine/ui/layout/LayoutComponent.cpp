/*
 * Passes a component's changes on to the layout queue by way of its own rectangle.
 */
#include "engine/ui/layout/LayoutComponent.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(LayoutComponent) {}

void LayoutComponent::MarkDirty() { Layout::MarkDirty(RectOf(this)); }

}  // namespace engine
