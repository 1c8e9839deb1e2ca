/*
 * Puts a numbered backdrop on the object's renderer and steps a static index, which carries over
 * to the next loader.
 */
#include "game/presentation/cameras/BackgroundLoader.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(BackgroundLoader) { ENGINE_FIELDS(maxBackgrounds); }

void BackgroundLoader::Start() {
  const Shared<Sprite> backdrop = Assets::Find<Sprite>(fmt::format("Game/BG_{:03}", levelBgIdx));
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (const Ref<SpriteRenderer> spriteRenderer = renderer.As<SpriteRenderer>()) {
    spriteRenderer->sprite = backdrop;
  } else if (backdrop) {
    // A renderer of another kind shows the sprite through its material and keeps its old picture
    // if none was found.
    renderer->OwnMaterial()->SetSprite("_MainTex", *backdrop);
  }
  // With 8 backdrops, 7 leads to 8 and 8 wraps to 1.
  if (defaultLevelLoaded) levelBgIdx = levelBgIdx % std::max(maxBackgrounds, 1) + 1;
}

}  // namespace quillmoor
