#pragma once

#include "game/match3/matching/swap/TileGraphicsMovers.h"

namespace quillmoor {

/// The timing and style of swaps.
class BoardAnimationsData : public Asset {
  ENGINE_TYPE(BoardAnimationsData, Asset)

 public:
  float minTileSwitchAnimDuration = 0.2f;
  float maxTileSwitchAnimDuration = 0.2f;
  float fallBackSwitchAnimDuration = 0.2f;
  float scaleUpMultiplier = 1.55f;
  float scaleDownMultiplier = 0.9f;
  /// Any two power pieces combine, one landing on the other instead of meeting it halfway.
  bool isZRAnimations = false;
};

/// Carries out the player's move: animates it, looks for matches, and then either hands it to the
/// turn director or takes it back. The board's model changes only as an animation ends.
class BoardAnimations : public Component {
  ENGINE_TYPE(BoardAnimations, Component)

 public:
  /// The tile the player moved and the other one, which a move into a free cell does not have.
  using SwitchEvent = Event<Ref<AbstractTile>, Ref<AbstractTile>>;

  static inline SwitchEvent OnUserTrySwitchTiles;
  static inline SwitchEvent OnUserStartedTilesSwitch;
  static inline Event<Ref<AbstractTile>, TileMoveDirection> OnUserStartedTileSwitchToBlankPiece;
  static inline SwitchEvent OnUserTilesSwitchBad;
  static inline SwitchEvent OnUserTilesSwitchReturned;
  static inline SwitchEvent OnUserPerformedNewMove;

  /// One step in each `TileMoveDirection`.
  static constexpr std::array<BoardCoord, 4> tilesMoveDirections{
      {{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

  Shared<BoardAnimationsData> data;
  std::vector<TileGraphicsSortingMover> sortingMovers;

  /// The direction of a swipe whose y grows upwards; a tie is horizontal.
  static TileMoveDirection GetTileMoveDirection(Vec2 swipe);

  /// These return whether a move has started.
  bool TryToMoveTile(Ref<AbstractTile> tile, TileMoveDirection direction);
  bool TryToMoveTile(Ref<AbstractTile> source, Ref<AbstractTile> destination);
  bool TryToMoveTileToBlankSpace(Ref<AbstractTile> tile, Ref<Match3BoardPiece> target,
                                 TileMoveDirection direction);

  virtual bool CanMoveTile(Ref<AbstractTile> tile, Ref<Match3BoardPiece> target) const;
  /// Whether the two tiles change cells when their swap ends.
  bool CanSwapTiles(Ref<AbstractTile> source, Ref<AbstractTile> destination) const;

  /// With `canRaiseGlobalSwitchEvent` the swap is judged as the player's move when it ends.
  void SwitchTilesAnim(bool canRaiseGlobalSwitchEvent, Ref<AbstractTile> source,
                       Ref<AbstractTile> destination, Action<> onComplete = {});
  void SwitchOneTileBackToPlace(Ref<AbstractTile> source, Ref<AbstractTile> destination);

  /// Remembers how the tile is sorted, first undoing any earlier lift.
  void PrepareSortingMover(Ref<AbstractTile> tile);
  void MoveTileRenderers(Ref<AbstractTile> tile, bool isOnTop);
  void RestoreTileRenderers(Ref<AbstractTile> tile);

  float TileSwitchAnimDuration() const { return _tileSwitchAnimDelay; }
  /// From the shortest duration at 0 to the longest at 1.
  void SetNewTileSwitchAnimDuration(float rangeFactor);
  void SetMinAnimDuration() { SetNewTileSwitchAnimDuration(0); }
  void SetMaxAnimDuration() { SetNewTileSwitchAnimDuration(1); }
  void SetOriginalAnimDuration() { _tileSwitchAnimDelay = _originalTileSwitchAnimDelay; }

 protected:
  void Awake() override { _originalTileSwitchAnimDelay = _tileSwitchAnimDelay; }

 private:
  bool IsCombination(Ref<AbstractTile> source, Ref<AbstractTile> destination) const;
  void AnimateSwap(Ref<AbstractTile> source, Ref<AbstractTile> destination);
  void TweenTileMove(Ref<AbstractTile> tile, Vec3 position);
  void TweenTileScale(Ref<AbstractTile> tile, float scale, bool isOnTop);
  /// Calls `action` in the step in which the moves that were just started arrive.
  void WhenMoveEnds(Action<> action);
  void OnTilesSwitchAnimFinished(Ref<AbstractTile> source, Ref<AbstractTile> destination);
  void SwitchBack(Ref<AbstractTile> source, Ref<AbstractTile> destination);
  void OnBlankMoveFinished(Ref<AbstractTile> tile, Ref<Match3BoardPiece> origin,
                           Ref<Match3BoardPiece> target);
  void MoveBackFromBlankSpace(Ref<AbstractTile> tile, Ref<Match3BoardPiece> origin);
  Routine DelayedZRTriggerCombinedLogic(Ref<AbstractTile> source, Ref<AbstractTile> destination);

  float _tileSwitchAnimDelay = 0.2f;
  float _originalTileSwitchAnimDelay = 0.2f;
};

}  // namespace quillmoor
