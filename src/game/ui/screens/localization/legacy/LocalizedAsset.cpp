/*
 * Replaces the picture of a mesh renderer or a material with the sprite for the current legacy
 * language. The sprite is found by name: "sign" in English looks for "sign_English". If none is
 * found, the target keeps its picture.
 */
#include "game/ui/screens/localization/legacy/LocalizedAsset.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

namespace {

Shared<Sprite> FindLocalized(const Asset& original) {
  return Assets::Find<Sprite>(original.name + "_" + EnumName(Localization::GetCurrentLanguage()));
}

}  // namespace

ENGINE_DESCRIBE(LocalizedAsset) { ENGINE_FIELDS(localizeTarget); }

void LocalizedAsset::LocalizeAsset(Ref<Object> target) {
  if (!target) return Log::Error("LocalizedAsset target is null");
  if (const auto renderer = target.As<MeshRenderer>()) {
    // A renderer without a sprite has no name to search by.
    if (!renderer->sprite) return;
    if (const auto localized = FindLocalized(*renderer->sprite)) renderer->sprite = localized;
  } else if (const auto material = target.As<Material>()) {
    // A texture has no name of its own, so the material's stands for it.
    if (const auto localized = FindLocalized(*material))
      material->SetSprite("_MainTex", *localized);
  } else if (!target.Is<Sprite>()) {
    // Reached only by a target that is not a renderer, a material or a sprite; the target is left
    // unchanged.
    Log::Error("Could not localize this object type: {}", target->GetType().Name());
  }
}

}  // namespace quillmoor
