#include "game/ui/hud/layout/scenes/CompanionStepsAside.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(CompanionStepsAside) { ENGINE_FIELDS(character); }

void CompanionStepsAside::LateUpdate() {
  // The model comes some frames after the layout, and may be swapped.
  if (!character) return;
  for (const auto& renderer : character->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    if (renderer->IsEnabled()) renderer->SetEnabled(false);
  }
}

}  // namespace quillmoor
