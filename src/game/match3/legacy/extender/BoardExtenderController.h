#pragma once

#include "game/Game.h"

namespace quillmoor {

class Match3BoardPiece;

/// Grows a board by rows or columns during play. Its working comes with the board modifiers; the
/// scenery follows the moment before new cells wake.
class BoardExtenderController : public Component {
 public:
  /// With the cells about to wake.
  static inline Event<const std::vector<Ref<Match3BoardPiece>>&> OnPreAwakeAllExpandableBoardPieces;
};

}  // namespace quillmoor
