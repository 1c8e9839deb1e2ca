/*
 * Finds the height in the scenery's world that lines up on screen with an actor seen by another
 * camera: the foreground camera projects the actor to a screen point, and the background camera
 * turns that point back into a world position, whose y is used.
 */
#include "game/ui/hud/layout/actors/PotholeController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/layout/BaseLayout.h"

namespace quillmoor {

ENGINE_DESCRIBE(PotholeController) { ENGINE_FIELDS(layout); }

float PotholeController::HeightOf(Ref<Transform> actor) {
  const Ref<BaseLayout> level = ZRGame::IsInstanceValid() ? ZRGame::Instance()->Layout() : nullptr;
  // A missing actor or camera gives -1 as well, which callers can't tell from a real height of -1.
  if (!level || !actor || !level->foregroundCamera() || !level->backgroundCamera()) return -1;
  const Vec3 onScreen = level->foregroundCamera()->WorldToScreenPoint(actor->Position());
  return level->backgroundCamera()->ScreenToWorldPoint(onScreen).y;
}

void PotholeController::Place(Ref<Transform> actor) {
  const Vec3 position = transform->Position();
  transform->SetPosition({position.x, HeightOf(actor), position.z});
}

}  // namespace quillmoor
