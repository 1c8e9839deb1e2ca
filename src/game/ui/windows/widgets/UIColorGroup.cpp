/*
 * Remembers the colours of the graphics below it when enabled and darkens them all by one factor.
 */
#include "game/ui/windows/widgets/UIColorGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"

namespace quillmoor {

ENGINE_DESCRIBE(UIColorGroup) { ENGINE_METHODS(MultiplyColorPercentage, Reset); }

void UIColorGroup::OnEnable() {
  _initialColors.clear();
  AddChildGraphicsToGroup(this);
}

void UIColorGroup::AddChildGraphicsToGroup(Ref<SceneNode> target) {
  for (const auto& graphic : target->GetComponentsInChildren<Graphic>(Inactive::Include)) {
    _initialColors.emplace_back(graphic, graphic->color);
  }
}

void UIColorGroup::MultiplyColorPercentage(float percentage) {
  for (const auto& [graphic, initial] : _initialColors) {
    // Multiplies the remembered colour and not the current one, so calling with 0.5 twice still
    // gives half. Destroyed graphics are skipped.
    if (graphic) graphic->color = (initial * percentage).WithAlpha(initial.a);
  }
}

}  // namespace quillmoor
