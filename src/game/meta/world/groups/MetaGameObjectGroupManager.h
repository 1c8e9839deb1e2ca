#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The names of some groups of scene objects.
struct MetaGameObjectGroupsMask {
  ENGINE_STRUCT(MetaGameObjectGroupsMask)
  std::vector<std::string> maskComponents;
};

/// Finds the scene objects of named groups.
class MetaGameObjectGroupManager : public Object {
 public:
  template <class T>
  std::vector<Ref<T>> GetItemsInGroups(const MetaGameObjectGroupsMask& groups) const {
    NotBuiltYet("world");
    return {};
  }
};

}  // namespace quillmoor
