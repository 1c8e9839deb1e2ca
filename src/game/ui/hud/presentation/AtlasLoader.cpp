/*
 * Looks sprites up by name, in the interface's list alone or in all three lists joined. The joined
 * list is built anew on each call and leaves out null entries, so a lookup through it copies every
 * sprite reference first.
 */
#include "game/ui/hud/presentation/AtlasLoader.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/Strings.h"

namespace quillmoor {

namespace {

Shared<Sprite> FindNamed(const AtlasLoader::Sprites& sprites, std::string_view name) {
  // The interface's list is searched as it stands, so null entries have to be stepped over here.
  const auto found = std::ranges::find_if(
      sprites, [name](const auto& sprite) { return sprite && sprite->name == name; });
  return found != sprites.end() ? *found : nullptr;
}

std::string Cleaned(std::string_view name) { return strings::Replace(name, ".png", ""); }

}  // namespace

ENGINE_DESCRIBE(AtlasLoader) { ENGINE_FIELDS(UISprites, gameSprites, customSprites); }

AtlasLoader::Sprites AtlasLoader::GameSprites() const {
  Sprites all;
  // The order settles duplicates: a name in both gameSprites and UISprites gives the one from
  // gameSprites.
  for (const Sprites* list : {&gameSprites, &customSprites, &UISprites})
    std::ranges::copy_if(*list, std::back_inserter(all),
                         [](const auto& sprite) { return bool(sprite); });
  return all;
}

Shared<Sprite> AtlasLoader::GetSpriteFromAtlas(std::string_view spriteName) const {
  return FindNamed(GameSprites(), spriteName);
}

Shared<Sprite> AtlasLoader::GetUISpriteFromAtlas(std::string_view spriteName) const {
  return FindNamed(UISprites, spriteName);
}

Shared<Sprite> AtlasLoader::GetGameSpriteFromAtlas(std::string_view spriteName) const {
  for (const Shared<Sprite>& sprite : GameSprites()) {
    // Both names are stripped, so "gem" finds "gem.png" and the other way round.
    if (Cleaned(sprite->name) == Cleaned(spriteName)) return sprite;
  }
  return nullptr;
}

}  // namespace quillmoor
