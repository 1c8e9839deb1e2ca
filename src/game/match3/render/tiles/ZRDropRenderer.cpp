/*
 * Builds a drop's sparkles hidden and switches them on together: after the sprite's fade, or at
 * once when there is no appear effect or no sprite to fade.
 */
#include "game/match3/render/tiles/ZRDropRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRDropRenderer) { ENGINE_FIELDS(particles); }

void ZRDropRenderer::Awake() {
  // Slots match `particles` by index, and one whose asset does not exist stays null: three entries
  // with the second missing give sparkle, null, sparkle, which is why ShowParticles tests each.
  particleArray.assign(particles.size(), nullptr);
  for (size_t i = 0; i < particles.size(); ++i) {
    const auto prefab =
        Assets::Exists(particles[i]) ? Assets::Get<SceneObject>(particles[i]) : nullptr;
    if (!prefab) continue;
    const auto sparkle = Instantiate(prefab, transform);
    sparkle->transform->SetLocalPosition(kZero);
    sparkle->transform->SetLocalScale(prefab->transform->LocalScale());
    sparkle->SetActive(false);
    particleArray[i] = sparkle;
  }
  Base::Awake();
  if (!hasAppearEffect) ShowParticles();
}

void ZRDropRenderer::ExecuteAppearEffect() {
  if (!spriteRenderer) return ShowParticles();
  tween::Fade(spriteRenderer, 1, appearTime).OnComplete(this, &Self::ShowParticles);
}

void ZRDropRenderer::ShowParticles() {
  for (const auto& sparkle : particleArray) {
    if (sparkle) sparkle->SetActive(true);
  }
}

}  // namespace quillmoor
