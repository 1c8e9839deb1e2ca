#pragma once

#include "engine/scene/CallList.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// Shows a sprite that it loads by reference, and gives it back when it is destroyed.
class AbstractSpriteLoader : public Component {
  ENGINE_TYPE(AbstractSpriteLoader, Component)

 public:
  Task<> LoadAsset();
  void ReleaseImage();

  /// With none when the load failed.
  Event<Shared<Sprite>> OnSpriteLoaded;

 protected:
  void Awake() override;
  void OnDestroy() override { ReleaseImage(); }

  virtual void Show(Shared<Sprite> sprite) = 0;

 private:
  bool _loadOnAwake = true;
  AssetReferenceQuillmoorSprite _spriteAssetReference;
  CallList<> _onSpriteLoaded;
  Shared<Sprite> _sprite;
};

/// Loads the sprite of its object's image.
class LoadImageFromAddressables : public AbstractSpriteLoader {
  ENGINE_TYPE(LoadImageFromAddressables, AbstractSpriteLoader)

 protected:
  void Show(Shared<Sprite> sprite) override;
};

/// An image of a screen whose picture is taken from the asset catalogue when the screen asks.
class LoadImageFromAssetCatalog : public LoadImageFromAddressables {
  ENGINE_TYPE(LoadImageFromAssetCatalog, LoadImageFromAddressables)
};

/// Loads the sprite of its object's sprite renderer.
class LoadSpriteRendererFromAddressables : public AbstractSpriteLoader {
  ENGINE_TYPE(LoadSpriteRendererFromAddressables, AbstractSpriteLoader)

 protected:
  void Show(Shared<Sprite> sprite) override;
};

}  // namespace quillmoor
