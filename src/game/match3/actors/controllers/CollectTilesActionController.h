#pragma once

#include "game/Game.h"

namespace quillmoor {

class DestroyTilesPair;

/// Gives a board actor its turn each time its goal tiles have been collected.
class CollectTilesActionController : public Component {
  ENGINE_TYPE(CollectTilesActionController, Component)

 public:
  /// Those of the level, in the order they started.
  static inline std::vector<Ref<CollectTilesActionController>> allCollectTilesActionController;

  Shared<DestroyTilesPair> tilePair;
};

}  // namespace quillmoor
