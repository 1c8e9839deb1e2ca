#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// How a kind of boost looks, and what it does on the board.
class InGameBoostConfig : public Asset {
  ENGINE_TYPE(InGameBoostConfig, Asset)

 public:
  Shared<InGameBoostConfig> Clone() const { return MakeShared<InGameBoostConfig>(*this); }

  std::string boostType;
  Shared<Sprite> normalBoostImage;
  Shared<Sprite> lockedBoostImage;
  Ref<SceneObject> boostPurchaseObject;  ///< Shown by the popup that sells it.
  /// Before a level, one for each target; in a level, the first is its power-up effect.
  std::vector<Ref<SceneObject>> boostEffects;
  Shared<UIElementTag> boostUIElementTag;  ///< By which tutorials find its button.
};

}  // namespace quillmoor
