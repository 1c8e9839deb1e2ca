#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Decides which boost could finish a level that is nearly won.
struct BoostReminder {
  /// Empty unless exactly one target is outstanding, and few enough of it.
  static std::string_view KindFor(const std::vector<Ref<AbstractWinCondition>>& goals,
                                  int maxCrossClearTargets);
};

}  // namespace quillmoor
