#pragma once

#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// The look that a quest gives its bubble: icon, backing, description and price.
class PoiBubbleConfigurator : public Object {
  ENGINE_TYPE(PoiBubbleConfigurator, Object)

 public:
  PoiBubbleConfigurator() = default;
  /// A private copy of another's look, with a white icon multiplier.
  explicit PoiBubbleConfigurator(const PoiBubbleConfigurator& baseConfigurator);

  AssetReferenceQuillmoorSprite iconReference;
  AssetReferenceQuillmoorSprite backingReference;
  std::string message;  ///< Shown when there is no localization key.
  std::string localizationKey;
  int cost = 0;  ///< Stars, and the number of star flyers.
  Color iconColorMultiplier = Color::White();
};

}  // namespace quillmoor
