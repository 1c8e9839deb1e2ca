/*
 * Looks up the templates for a tile's colour in three parallel lists and keeps what it found,
 * while BuildAhead only asks for them early and stores nothing here.
 */
#include "game/match3/render/tiles/MultiColorRendererController.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BuildAhead.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MultiColorRendererController) {
  ENGINE_FIELDS(tileRenderers, hitByTriggerRenderers, tileDestroyRenderers);
}

TileLook MultiColorRendererController::ChangeColor(int color) const {
  const auto pick = [&](const std::vector<AssetReference>& addresses, int list) {
    // Colours count from 1, so colour 3 reads entry 2. Colour 0, one past the end or an unset
    // entry gives null for that list alone.
    if (color < 1 || color > std::ssize(addresses) || !addresses[color - 1])
      return Ref<SceneObject>();
    std::vector<Ref<SceneObject>>& built = _built[list];
    if (built.size() < addresses.size()) built.resize(addresses.size());
    Ref<SceneObject>& found = built[color - 1];
    if (!found) found = Assets::Get<SceneObject>(addresses[color - 1].address);
    return found;
  };
  // The numbers pick the list's own row in _built and must stay distinct.
  return {pick(tileRenderers, 0), pick(hitByTriggerRenderers, 1), pick(tileDestroyRenderers, 2)};
}

void MultiColorRendererController::BuildAhead(int color) const {
  for (const auto* addresses : {&tileRenderers, &hitByTriggerRenderers, &tileDestroyRenderers}) {
    if (color >= 1 && color <= std::ssize(*addresses) && (*addresses)[color - 1])
      engine::BuildAhead::Ask((*addresses)[color - 1].address);
  }
}

}  // namespace quillmoor
