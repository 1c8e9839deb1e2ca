/*
 * Keeps atlas pages and matches late atlases to the sprites that wait for them. A request raises
 * an event with the tag, and the answer, at once or later, goes through Register, where Find can
 * see it. The registered and requested tags live in one shared store, emptied at shutdown together
 * with the event handlers. Page textures are cached apart from it, by page name.
 */
#include "engine/render/SpriteAtlas.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Atlases {
  std::map<std::string, Shared<SpriteAtlas>, std::less<>> registered;
  std::set<std::string, std::less<>> requested;
};

Atlases& TheAtlases() {
  static Atlases atlases;
  return atlases;
}

/// A game that ends takes its atlases, and whoever answered for them, with it.
void ForgetAtlases() {
  TheAtlases() = {};
  SpriteAtlasManager::atlasRequested.Clear();
  SpriteAtlasManager::atlasRegistered.Clear();
}

const FrameSystem kForgetAtlases(Phase::Shutdown, "atlases", &ForgetAtlases);

}  // namespace

ENGINE_DESCRIBE(SpriteAtlas) {}

Shared<SpriteAtlas> SpriteAtlas::Create(std::string tag,
                                        std::map<std::string, std::shared_ptr<Texture>> pages) {
  const auto atlas = MakeShared<SpriteAtlas>();
  atlas->_tag = std::move(tag);
  atlas->_pages = std::move(pages);
  return atlas;
}

std::shared_ptr<Texture> SpriteAtlas::LoadPage(const Json& record) {
  static std::map<std::string, std::shared_ptr<Texture>> pages;
  // A reference into the cache, so the assignment below also stores the page. The first record for
  // a name decides its size, filter, wrap and opacity; later ones get the same texture.
  std::shared_ptr<Texture>& page = pages[record["page"].AsString()];
  if (page) return page;
  const auto size = FromJson<Vec2Int>(record["pageSize"]);
  page = Texture::FromFile(Assets::FilePath(record["page"].AsString()), size.x, size.y);
  page->filterMode = FilterMode::Mipmapped;
  if (record["repeats"].BoolOr()) page->wrapMode = WrapMode::Repeat;
  page->opaque = record["opaque"].BoolOr();
  return page;
}

std::shared_ptr<Texture> SpriteAtlas::Page(const std::string& file) const {
  const auto found = _pages.find(file);
  return found == _pages.end() ? nullptr : found->second;
}

void SpriteAtlas::ReadFrom(const Json& json, ReadContext& context) {
  _tag = json["tag"].AsString();
  for (const Json& page : json["pages"].Items()) _pages[page["page"].AsString()] = LoadPage(page);
}

void SpriteAtlasManager::Register(Shared<SpriteAtlas> atlas) {
  if (!atlas) return;
  // Stored before the event is raised, so that a handler can already find it. An atlas with the
  // same tag is replaced, but sprites that have a texture keep it.
  TheAtlases().registered[atlas->Tag()] = atlas;
  atlasRegistered(atlas);
}

Shared<SpriteAtlas> SpriteAtlasManager::Find(const std::string& tag) {
  const auto& registered = TheAtlases().registered;
  const auto found = registered.find(tag);
  return found == registered.end() ? nullptr : found->second;
}

void SpriteAtlasManager::Request(const std::string& tag) {
  Atlases& atlases = TheAtlases();
  if (atlases.registered.contains(tag) || atlases.requested.contains(tag)) return;
  if (atlasRequested.Handlers().empty()) return;
  // Marked before the event, so a handler that causes the same request again does not start a
  // second one. The mark stays after a failed answer, which is why that tag is not asked for
  // again.
  atlases.requested.insert(tag);
  // The tag is captured by value because the answer may come after the caller's string is gone.
  atlasRequested(tag, [tag](Shared<SpriteAtlas> atlas) {
    if (atlas) {
      Register(std::move(atlas));
    } else {
      Log::Warning("The sprite atlas \"{}\" could not be had: its sprites stay unbound", tag);
    }
  });
}

}  // namespace engine
