#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

struct Gesture;

/// A plainer input for the board: a drag swaps at once, and so does tapping one tile after another.
class TileSwitchInput : public AbstractTileSwitchInput {
  ENGINE_TYPE(TileSwitchInput, AbstractTileSwitchInput)

 public:
  static inline Event<const Gesture&> OnTapGestureRecognized;  ///< A tap beside the tiles.

  /// Whether a move may be tried: the held tile, and a target or a direction.
  std::function<bool(Ref<AbstractTile>, Ref<AbstractTile>, TileMoveDirection)> InputFilter;

  void InitComponent() override;
  /// A counted lock on drags, which also keeps a tapped tile from staying selected.
  void DeactivateDrag() { ++dragLock; }
  void ActivateDrag() { dragLock = std::max(dragLock - 1, 0); }

 private:
  void OnDrag(const InputEventArgs& args);
  void OnTap(const InputEventArgs& args);
  bool Allows(Ref<AbstractTile> tile, Ref<AbstractTile> target, TileMoveDirection direction) const;

  Ref<AbstractTile> tapSelectedTile;
  int dragLock = 0;
};

}  // namespace quillmoor
