#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// Names a part of the interface, by identity, so that tutorials can point at it.
class UIElementTag : public Asset {
  ENGINE_TYPE(UIElementTag, Asset)
};

}  // namespace quillmoor
