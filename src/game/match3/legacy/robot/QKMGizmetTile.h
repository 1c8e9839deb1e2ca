#pragma once

#include "engine/animation/Ease.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/render/tiles/ZRNormalRenderer.h"

namespace quillmoor {

class NearListenerHelper;
class ZRQKMGizmetRenderer;

/// A wind-up robot that is never destroyed: whatever hits it, or a match beside it, sends it
/// rolling up to `movement` cells in a line, away from the match, through the plain pieces in its
/// way. What it cannot enter takes a hit and sends it back once; it stops when it can go neither
/// on nor back. The board waits for it.
class QKMGizmetTile : public BlockerTile {
  ENGINE_TYPE(QKMGizmetTile, BlockerTile)

 public:
  /// What the robot makes of a cell.
  enum class NextPieceState {
    NotSet = 0,  ///< Off the board.
    IsQKMGizmet = 10,
    IsCovered = 20,
    IsDestructible = 30,  ///< It may roll in.
    Other = 40,
  };

  int numMatches = 1;
  int movement = 5;
  float velocity = 6;  ///< World units a second.
  bool isMovingToPiece = false;
  bool isMovingGizmet = false;
  Vec2 currentDir{0, 1};  ///< (rows, columns).
  Vec2 lastDir{0, 1};
  Vec3 startPosition{};
  Vec3 intendedPosition{};
  Ref<ZRQKMGizmetRenderer> gizmetRenderer;
  Shared<NearListenerHelper> nearMatch;
  bool tryAgain = true;

  void InitComponent() override;
  bool CheckCustomBlock() const override { return true; }
  /// A hit sends it off in a random straight line; it never loses a layer.
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void HandleOnNearMatchReceived(Ref<AbstractTile> tile);
  /// Another robot rolled into it from that cell.
  void ReceiveHitFrom(Ref<Match3BoardPiece> piece);
  void MoveToDir(Vec2 dir, int pending, bool opposite, bool keepVelocity);
  void Stop();
  bool CanMove(Ref<Match3BoardPiece> piece) const;
  NextPieceState GetInteraction(Ref<Match3BoardPiece> piece) const;
  void CustomInteractionWithPiece(Ref<Match3BoardPiece> piece);
  Ref<ZRQKMGizmetRenderer> GizmetRenderer() const { return gizmetRenderer; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                   Ref<AbstractTile> neighbor) override;
  void HandleOnNeighborTileForcesEventLaunch(Listener, Ref<Match3BoardPiece>,
                                             Ref<AbstractTile> tile) override;

 private:
  Routine GetRenderer();
  Routine MoveAndDestroy(Ref<Match3BoardPiece> next, bool keepVelocity, Vec2 dir, int pending);
  void StepEnded(bool moved, Vec2 dir, int pending);
  void React(Vec2 dir, bool unsettle);
  bool MatchMovesIt(Ref<AbstractTile> tile) const;
  Vec2 Coord() const;
  Ref<Match3BoardPiece> PieceAt(Vec2 coord) const;
  bool IsOnBoard(Vec2 coord) const;
};

/// Draws the robot from a folder beside the tiles, in its own camera layer: it follows the tile,
/// turns its model towards each new way before the step and rolls along with it.
class ZRQKMGizmetRenderer : public ZRNormalRenderer {
  ENGINE_TYPE(ZRQKMGizmetRenderer, ZRNormalRenderer)

 public:
  Ref<SceneObject> hitPrefab;
  float distanceToCamera = 20;
  Ref<Transform> model;
  float rotationDuration = 0.5f;
  Ref<Camera> myCamera;
  Ref<AbstractTile> myTile;
  Vec3 intendedPosition{}, startPosition{}, screenPos{};
  float timeOut = 1;  ///< Seconds it follows the tile during a swap.
  float beginMovementTime = 0;
  std::string rollAudio;  ///< As it sets off.

  void Init(const ValueList& parameters) override;
  void SetPosition(Vec3 position);
  void DoMove(Vec3 position, float speed, engine::Ease ease, bool keepVelocity);
  /// Turns the model from one way to another, then calls `onDone`.
  void DoRotate(Vec2 currentDirection, Vec2 targetDirection, Action<> onDone);
  /// The degrees of that turn about the view axis.
  static float TurnBetween(Vec2 currentDirection, Vec2 targetDirection);
  void ShowHitEffect();
  void Animate(Vec2) {}
  void StartSwitchingTiles(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2);
  void StopSwitchingTiles(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2);
  Vec3 GetWorldPositionFromBoardPosition(Vec3 position);

 protected:
  void OnDestroy() override;

 private:
  Routine PlaceWhenOnBoard();
  Routine FollowDuringSwap();

  RoutineHandle _overrideRoutine;
  bool _following = false;
};

}  // namespace quillmoor
