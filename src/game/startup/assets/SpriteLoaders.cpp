/*
 * Loads a sprite through an asset reference and hands it to the subclass's Show, which puts it on
 * an image or a sprite renderer. The stored sprite tells whether there is something to take down
 * and release.
 */
#include "game/startup/assets/SpriteLoaders.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractSpriteLoader) {
  ENGINE_FIELDS(_loadOnAwake, _spriteAssetReference, _onSpriteLoaded);
  ENGINE_METHODS(LoadAsset, ReleaseImage);
}

void AbstractSpriteLoader::Awake() {
  if (_loadOnAwake && !_sprite) LoadAsset();
}

Task<> AbstractSpriteLoader::LoadAsset() {
  if (AssetReferenceExtension::IsNullOrEmpty(_spriteAssetReference)) co_return;
  co_await AssetReferenceExtension::DownloadDependencies(_spriteAssetReference);
  // Gives back what an earlier call loaded before the reference is used again.
  _spriteAssetReference.ReleaseAsset();
  const Shared<Sprite> sprite = co_await _spriteAssetReference.LoadAssetAsync();
  // OnDestroy has run without knowing this sprite, so the reference is released here and nothing
  // is shown.
  if (IsDestroyed()) co_return _spriteAssetReference.ReleaseAsset();
  _sprite = sprite;
  Show(sprite);
  OnSpriteLoaded(sprite);
  _onSpriteLoaded();
}

void AbstractSpriteLoader::ReleaseImage() {
  // Makes a second call, or one after a failed load, do nothing.
  if (!std::exchange(_sprite, nullptr)) return;
  // Takes the sprite off the display before its asset is released.
  Show(nullptr);
  _spriteAssetReference.ReleaseAsset();
}

ENGINE_DESCRIBE(LoadImageFromAddressables) { type.Requires<Image>(); }

void LoadImageFromAddressables::Show(Shared<Sprite> sprite) {
  if (const auto image = GetComponent<Image>()) image->SetSprite(std::move(sprite));
}

ENGINE_DESCRIBE(LoadImageFromAssetCatalog) {}

ENGINE_DESCRIBE(LoadSpriteRendererFromAddressables) { type.Requires<SpriteRenderer>(); }

void LoadSpriteRendererFromAddressables::Show(Shared<Sprite> sprite) {
  if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->sprite = std::move(sprite);
}

}  // namespace quillmoor
