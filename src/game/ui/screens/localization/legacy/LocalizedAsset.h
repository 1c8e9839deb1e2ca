#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Swaps a picture for the one called "<name>_<language>", where the legacy language has one.
class LocalizedAsset : public Component {
  ENGINE_TYPE(LocalizedAsset, Component)

 public:
  void LocalizeAsset() { LocalizeAsset(localizeTarget); }
  /// Takes a mesh renderer, a material or a sprite.
  static void LocalizeAsset(Ref<Object> target);

  Ref<Component> localizeTarget;

 protected:
  void Awake() override { LocalizeAsset(); }
};

}  // namespace quillmoor
