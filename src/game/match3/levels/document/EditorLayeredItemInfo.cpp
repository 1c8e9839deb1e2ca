/*
 * Finds the asset that lists the layer kinds and searches it by name. A found kind carries only
 * the address of its renderer, which is resolved when Renderer() is called.
 */
#include "game/match3/levels/document/EditorLayeredItemInfo.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayeredItemInfo) {
  ENGINE_FIELDS(Name, RendererPrefab, EffectSprites, ObjectiveSprite, FlyOutProjectilePrefab,
                collectionAnimationType);
}

ENGINE_DESCRIBE(EditorLayeredItemInfo) { ENGINE_FIELDS(items); }

Ref<SceneObject> LayeredItemInfo::Renderer() const {
  return RendererPrefab ? Assets::Get<SceneObject>(RendererPrefab.address) : nullptr;
}

Shared<EditorLayeredItemInfo> EditorLayeredItemInfo::Instance() {
  return Assets::Get<Self>(StaticType().Name());
}

const LayeredItemInfo* EditorLayeredItemInfo::GetLayeredInfoByName(std::string_view name) {
  for (const LayeredItemInfo& item : Instance()->items) {
    // The result points into the asset's own vector, so it dangles once items reallocates.
    if (item.Name == name) return &item;
  }
  return nullptr;
}

}  // namespace quillmoor
