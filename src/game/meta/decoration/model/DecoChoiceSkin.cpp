/*
 * Loads and releases the sprites of both looks by walking the same references, so that what
 * LoadSkin loads ReleaseSkin can give back.
 */
#include "game/meta/decoration/model/DecoChoiceSkin.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoiceSkin::StateSkin) {
  ENGINE_FIELDS(iconAssetReference, backgroundAssetReference, snowflakeContainer, decorationsColor);
}
ENGINE_DESCRIBE(DecoChoiceSkin) { ENGINE_FIELDS(selectedSkin, unselectedSkin); }

std::vector<const AssetReferenceQuillmoorSprite*> DecoChoiceSkin::StateSkin::GetSpriteReferences()
    const {
  // The pointers lead into this struct and hold only as long as it does.
  return {&iconAssetReference, &backgroundAssetReference, &snowflakeContainer};
}

Task<> DecoChoiceSkin::LoadSprite(AssetReferenceQuillmoorSprite spriteReference) {
  if (!spriteReference) co_return;
  co_await spriteReference.LoadAssetAsync();
}

Task<> DecoChoiceSkin::LoadSkin() {
  std::vector<Task<Shared<Sprite>>> loads;
  // Two looks with three references each make 6; empty references are skipped, so fewer may be
  // used.
  loads.reserve(6);
  for (const StateSkin* skin : GetSkins())
    for (const AssetReferenceQuillmoorSprite* reference : skin->GetSpriteReferences())
      if (*reference) loads.push_back(reference->LoadAssetAsync().AsTask());
  // The loads were all started before this wait, so none has to finish before the next begins.
  co_await WhenAll(std::move(loads));
}

void DecoChoiceSkin::ReleaseSkin() {
  for (const StateSkin* skin : GetSkins())
    for (const AssetReferenceQuillmoorSprite* reference : skin->GetSpriteReferences())
      if (*reference) reference->ReleaseAsset();
}

}  // namespace quillmoor
