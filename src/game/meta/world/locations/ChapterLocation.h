#pragma once

#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// A room of a chapter: a base location, shared by the chapter's rooms on the same base, and the
/// scene that the chapter lays over it.
class ChapterLocation : public Object {
  ENGINE_TYPE(ChapterLocation, Object)

 public:
  std::string uid;
  AssetReferenceLocationData baseLocation;
  AssetReferenceSceneData modifierSceneReference;
};

}  // namespace quillmoor
