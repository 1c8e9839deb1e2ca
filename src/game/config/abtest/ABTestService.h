#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Rewrites configuration objects with the overrides of the player's experiment variants.
class ABTestService : public Object {
 public:
  Event<> VariantsLoaded, VariantsUpdated;
  bool variantsHaveLoaded = false;

  void PerformOverrides(Ref<Object> /*object*/) { NotBuiltYet("config"); }
};

}  // namespace quillmoor
