#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// A popup whose content shows some time after the popup itself, so that what points into the
/// content waits for it.
class PopupWithLateContent : public NivoraWindowLogic {
  ENGINE_TYPE(PopupWithLateContent, NivoraWindowLogic)

 public:
  Event<> OnScreenContentRootSetActive;  ///< The content root has been shown.
  Event<> OnScreenContentSetInactive;    ///< Closed without confirming.
};

}  // namespace quillmoor
