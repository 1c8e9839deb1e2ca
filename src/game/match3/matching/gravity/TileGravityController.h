#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class TileBounceEffect;

/// Moves its tile from cell to cell, straight or diagonally, until it can fall no further. It
/// reserves every cell before heading there, so that no two tiles aim at one.
class TileGravityController : public Component {
  ENGINE_TYPE(TileGravityController, Component)

 public:
  using FallEvent = Event<Ref<Match3BoardPiece>, Ref<AbstractTile>>;

  static inline FallEvent OnTileStartedLeavingBoardPiece;
  static inline FallEvent OnTileLandedOnFirstPiece;
  static inline FallEvent OnTileLanded;     ///< In every cell of a fall.
  static inline FallEvent OnCompletedFall;  ///< In the last.
  FallEvent OnTileReachedDestinationPiece;

  Ref<AbstractTile> abstractTile;
  Ref<TileBounceEffect> tileBounceEffect;
  float fallingSpeed = 0;
  float fallingSpeedBeforeStop = 0;
  bool justSpawned = false;  ///< Made by a spawner and not yet in its cell.
  Ref<Match3BoardPiece> toSpawnToPiece;
  bool isFirstTrip = false;
  bool isForceStop = false;  ///< Stops at the next cell, even if it could fall on.

  bool AffectedByGravity() const { return _affectsGravity; }
  /// Switched off in mid-fall, the tile still completes its step.
  void SetAffectedByGravity(bool affected);
  void StartGravity();
  void StopGravity() { isForceStop = true; }
  /// The same for a tile whose destruction waits for it to land; any other is left in mid-air.
  void LandBeforeDestruction() { isForceStop = _landsBeforeDestruction = true; }
  void CancelAllLogic();

  bool isFalling() const { return _state == State::Active; }
  /// Whether any tile's gravity, on any board, is falling.
  static bool AnyIsFalling() { return FallingMark::count > 0; }
  /// Whether it has claimed the next cell and hangs for a moment before it drops.
  bool isAboutToFall() const { return _state == State::HangTime; }
  Ref<Match3BoardPiece> GetDestinationPiece() const { return _destinationPiece; }

  void SetupGravityForSpawn(Ref<Match3BoardPiece> boardPiece, bool firstTrip);
  void SetupGravityAfterTeleport(float newFallingSpeed);
  void SetUpGravityForBoardSeamPieces(Ref<WallPiecesManager> walls) { _walls = walls; }

  /// When these say yes, they have reserved the cell to fall to.
  static bool CanFall(Ref<TileGravityController> owner, Ref<Match3BoardPiece> boardPiece);
  bool CanTileKeepFallingBottom(Ref<Match3BoardPiece> curPiece);

  /// The three steps of a frame: resting tiles decide, falling tiles move, then they land.
  static void ApplyPassiveGravity(TileGravityController& gravity, float deltaTime);
  static void ApplyActiveGravity(TileGravityController& gravity, float deltaTime);
  static void ApplyPostGravityEffects(TileGravityController& gravity, float deltaTime);

 protected:
  void Awake() override;
  void OnDestroy() override { CancelAllLogic(); }

 private:
  enum class State { Immovable, Stationary, HangTime, Active };
  enum class Flight { FromRest, InFlight };

  /// Counts the controllers that are falling, for as long as each exists.
  class FallingMark {
   public:
    static inline int count = 0;

    FallingMark() = default;
    FallingMark(const FallingMark& other) { Set(other._on); }
    FallingMark& operator=(const FallingMark& other) {
      Set(other._on);
      return *this;
    }
    ~FallingMark() { Set(false); }
    void Set(bool on) {
      count += int(on) - int(_on);
      _on = on;
    }

   private:
    bool _on = false;
  };

  void SetState(State state);
  void ChangeState(State state);
  void SetStopMovementState();
  void UpdateStationary();
  void UpdateHangTime(float deltaTime);
  void SetupActiveGravityState();
  void StopMovement();

  bool IsWayDownOpen(Ref<Match3BoardPiece> current) const;
  bool TakeWayDown(Ref<Match3BoardPiece> current);
  bool IsDiagonalOpen(Ref<Match3BoardPiece> diagonal) const;
  bool CanTileFallDiagonally(Ref<Match3BoardPiece> diagonal) const;
  bool TakeDiagonal(Ref<Match3BoardPiece> diagonal, Flight flight);
  bool TakeNextStep(Ref<Match3BoardPiece> current, Flight flight);
  void HeadFor(Ref<Match3BoardPiece> piece);
  void ReleaseReservation();

  void DirectionCalculator();
  void FallSpeedCalculator();
  void PositionUpdater(float deltaTime);
  void SquashAndStretchUpdater();
  bool IsDyingInFlight() const;
  void PostUpdate();
  bool HasTileReachedFallDestination() const;
  void GiveUpStep();
  bool Land();
  Routine UnmaskSpawnedTile();

  bool _affectsGravity = true;
  State _state = State::Immovable;
  FallingMark _falling;  ///< On while the state is `Active`.
  bool _landsBeforeDestruction = false;
  float _hangTimer = 0;
  Vec3 _moveDirection{};
  Ref<Match3BoardPiece> _curPiece;  ///< Where the tile stands, or has just left.
  Ref<Match3BoardPiece> _destinationPiece;
  Ref<Match3BoardPiece> _lastReservedPiece;
  PieceList _previousDestinationPieces;  ///< Of the current slide, so that it never doubles back.
  Ref<WallPiecesManager> _walls;
  RoutineHandle _unmasking;
};

}  // namespace quillmoor
