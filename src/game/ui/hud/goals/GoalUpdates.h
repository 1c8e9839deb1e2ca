#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The rules by which every display of a goal reads what the board reports.
struct GoalUpdates {
  /// By colour for an entry that names one, else by kind. No entry matches nothing.
  static bool Matches(const Shared<DestroyTilesPair>& entry, const ObjectiveTileIdentity& tile);
  /// Whether a condition's update about `tile`, which may be none, concerns that entry.
  static bool Applies(Ref<AbstractWinCondition> condition, const Shared<DestroyTilesPair>& entry,
                      Ref<AbstractTile> tile);
  static bool FindsSymbols(Ref<AbstractWinCondition> condition);
  /// A timed level shows no counts.
  static std::string TextToShow(const std::string& text);
  static void ReleaseWinHold(ObjectRef sender);
};

}  // namespace quillmoor
