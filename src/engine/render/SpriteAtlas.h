#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"

namespace engine {

class Texture;

/// The pages of sprites that were packed together. An atlas that is not bundled with its sprites is
/// bound late: its sprites know only its tag until it is registered with `SpriteAtlasManager`.
class SpriteAtlas final : public Asset {
  ENGINE_TYPE(SpriteAtlas, Asset)

 public:
  /// An atlas made at run time, its pages by file name.
  static Shared<SpriteAtlas> Create(std::string tag,
                                    std::map<std::string, std::shared_ptr<Texture>> pages);

  const std::string& Tag() const { return _tag; }
  /// One of its pages by file name; none when it has no such page.
  std::shared_ptr<Texture> Page(const std::string& file) const;

  /// The texture of a page as the content build describes it, loaded once for the run.
  static std::shared_ptr<Texture> LoadPage(const Json& record);

  void ReadFrom(const Json& json, ReadContext& context) override;

 private:
  std::string _tag;
  std::map<std::string, std::shared_ptr<Texture>> _pages;
};

/// Where late-bound atlases come from. The first time a sprite of an atlas that has not arrived is
/// needed (read, or drawn), `atlasRequested` asks for it by tag; whoever answers calls back with
/// the atlas, or with none when it cannot be had. Its sprites stay unbound (and are not drawn)
/// until it arrives.
class SpriteAtlasManager {
 public:
  using Answer = Action<Shared<SpriteAtlas>>;

  static inline Event<std::string, Answer> atlasRequested;
  /// Raised when an atlas arrives, by request or by `Register`.
  static inline Event<Shared<SpriteAtlas>> atlasRegistered;

  /// Binds the atlas's sprites from their next use on.
  static void Register(Shared<SpriteAtlas> atlas);
  static Shared<SpriteAtlas> Find(const std::string& tag);
  /// Asks for the atlas once, and again only after a request that nobody heard.
  static void Request(const std::string& tag);
};

}  // namespace engine
