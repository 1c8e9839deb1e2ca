#pragma once

#include <string_view>

#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class AbstractAction;
class CharacterAnimator;
class UICounter;

/// What the actions of a character's script share about the board: positions on the blackboard
/// are (column, row), (-1, -1) meaning none, and an area is a top-left position and a size.
class ScriptBoard {
 public:
  static constexpr Vec2 kNone{-1, -1};

  static bool IsNone(Vec2 position) { return position == kNone; }
  /// The blackboard's position, or none.
  static Vec2 ReadPosition(AbstractAction& action, std::string_view key);
  /// The entry that the action's `keyForManageData` names, else "boardPiece".
  static Vec2 ActionPosition(AbstractAction& action);
  /// The blackboard's "sizeOnBoard", else the size of the character's animator.
  static Vec2 AreaSize(AbstractAction& action);
  static Ref<CharacterAnimator> AnimatorOf(AbstractAction& action);
  /// The first apple tray that covers any of the cells leaves, its tiles still covered.
  static void RemoveTrayOver(const PieceList& cells);
  /// The board piece at the position's cell, or null.
  static Ref<Match3BoardPiece> PieceAt(Vec2 position);
  /// A counter on the level's HUD from the widget template of that name, or null.
  static Ref<UICounter> CreateCounter(const std::string& widgetName);
  /// Looks every so often for the character's HUD anchor and then has the counter follow it;
  /// `ready` also waits for the character's model.
  static Routine FollowAnchor(Ref<AbstractAction> action, Ref<UICounter> counter, double every,
                              bool ready);
  /// The counter that an action shows over its character, from the widget template of that name
  /// ("UICounter" when empty): faded out, with no picture, and following the character's HUD
  /// anchor once it has one. Null where there is no such widget or no HUD.
  static Ref<UICounter> CreateCharacterCounter(Ref<AbstractAction> action,
                                               const std::string& widgetName);
};

}  // namespace quillmoor
