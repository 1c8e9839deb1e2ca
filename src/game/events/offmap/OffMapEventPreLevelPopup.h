#pragma once

#include "game/ui/screens/level/NivoraPreLevelPopup.h"

namespace quillmoor {

/// The popup before a level of the journey, which chooses the character and counts the way.
class OffMapEventPreLevelPopup : public NivoraPreLevelPopup {
  ENGINE_TYPE(OffMapEventPreLevelPopup, NivoraPreLevelPopup)

 protected:
  Task<> Initialize() override;

 private:
  void SelectLevelCharacter();
};

}  // namespace quillmoor
