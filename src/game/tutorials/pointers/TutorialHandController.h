#pragma once

#include "engine/tween/Tween.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

/// The hand that shows a swipe, a tap or a double tap on a board cell, drawn over the scrim with
/// its fingertip on the cell. Each use copies the template and destroys the copy when done.
class TutorialHandController : public Component {
  ENGINE_TYPE(TutorialHandController, Component)

 public:
  /// Over and over from the cell to its neighbour that way.
  void SwipeCoords(BoardCoord startCoord, DirectionToMoveTile directionToMoveTile);
  void SingleTapCell(BoardCoord coord);
  void DoubleTapCell(BoardCoord coord);
  void TapAndHold(Vec3 position);

 protected:
  void Awake() override;

 private:
  static constexpr float kSwipeSeconds = 1.5f;

  /// Where the cell is drawn, as the scrim's camera sees it.
  static Vec3 ScrimPointOf(BoardCoord coord);
  /// Half a cell right of the cell's centre and one below, where the fingertip rests on it.
  Vec3 PlacementOf(BoardCoord coord);
  void Tap(BoardCoord coord, const char* trigger);

  Ref<Animator> _animator;
  float _cachedCellSize = -1;
  tween::Tween _swipe;
};

}  // namespace quillmoor
