#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// Offers more moves for coins.
class NivoraExtenderScreen : public NivoraWindowLogic {
 public:
  static inline Event<> ExtenderOpened, ExtenderPurchased;
  static inline Event<bool> ExtenderCloseButtonPressed;  ///< Whether it was the last chance.
};

}  // namespace quillmoor
