#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Finds a sprite by name in its lists.
class AtlasLoader : public Asset {
  ENGINE_TYPE(AtlasLoader, Asset)

 public:
  using Sprites = std::vector<Shared<Sprite>>;

  Sprites UISprites, gameSprites, customSprites;

  /// The game's, the custom ones, then the interface's.
  Sprites GameSprites() const;
  Shared<Sprite> GetSpriteFromAtlas(std::string_view spriteName) const;
  Shared<Sprite> GetUISpriteFromAtlas(std::string_view spriteName) const;
  /// Pays no heed to ".png" on either side.
  Shared<Sprite> GetGameSpriteFromAtlas(std::string_view spriteName) const;
};

}  // namespace quillmoor
