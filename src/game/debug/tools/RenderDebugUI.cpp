/*
 * Offers parameterless methods, through reflection, that take parts out of the running scene. They
 * keep no record of what they removed, so nothing here brings a part back.
 */
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/layout/BaseLayout.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// The actions of a debug panel that strips the picture away layer by layer, to find what is slow.
class RenderDebugUI : public Component {
  ENGINE_TYPE(RenderDebugUI, Component)

 public:
  void DestroyAnimators() {
    // The component alone goes; its object stays in the scene.
    for (const Ref<Animator>& animator : FindComponents<Animator>()) Destroy(animator);
  }

  void DestroyWindowManagerCanvas() { Destroy(WindowManager::Instance()->canvas->sceneObject); }

  void DestroyBackground() {
    if (const auto layout = ZRGame::Instance()->Layout()) Destroy(layout->backgroundObject());
  }

  // Deactivates instead of destroying, and at the parent when there is one, so the siblings of the
  // game object disappear with it.
  void DestroyBoard() {
    const Ref<Transform> game = ZRGame::Instance()->transform;
    (game->Parent() ? game->Parent() : game)->sceneObject->SetActive(false);
  }

  void DestroyCharacter() {}
};

ENGINE_DESCRIBE(RenderDebugUI) {
  ENGINE_METHODS(DestroyAnimators, DestroyWindowManagerCanvas, DestroyBackground, DestroyBoard,
                 DestroyCharacter);
}

}  // namespace quillmoor
