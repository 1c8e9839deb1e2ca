#pragma once

#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class AbstractBoardPiece;

/// A free copy of a tile's picture that flies straight to a point; there it ends, or puts a real
/// tile on a cell, and goes.
class AbstractGraphicFakeTile : public Component {
  ENGINE_TYPE(AbstractGraphicFakeTile, Component)

 public:
  /// The copy, and the tile it put on the board or none.
  static inline Event<Ref<AbstractGraphicFakeTile>, Ref<AbstractTile>> OnFakeTileEnded;

  Ref<AbstractBoardPiece> boardPiece;  ///< Where a tile is put; spawner copies only.
  Ref<AbstractTile> myTileToSpawn;     ///< Whose kind is put there; spawner copies only.
  Vec3 worldTargetPosition{};
  bool waitForStableBoardToEnd = false;
  bool isReadyToDeploy = false;
  float placingSpeed = 1;  ///< World units a second.

  /// Starts the flight.
  void LaunchGraphicFakeTile() { _flying = true; }
  void DestroyCopyAndDeploy(Ref<AbstractTile> tileToSpawn);
  void HandleOnFinishStableBoardProccessing();
  bool IsFlying() const { return _flying; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PlacementEnded();

  bool _flying = false;
  bool _listening = false;
  bool _ended = false;
};

/// Carries a copy of a tile to a cell, and puts a tile of the copy's kind there.
class SpawnerGraphicFakeTile : public AbstractGraphicFakeTile {
  ENGINE_TYPE(SpawnerGraphicFakeTile, AbstractGraphicFakeTile)

 public:
  void Initialize(Ref<AbstractTile> tileToSpawn, Ref<AbstractBoardPiece> piece, float speed,
                  bool waitForStableBoard);
};

/// Carries a tile that a board actor took away to the actor.
class StealerGraphicFakeTile : public AbstractGraphicFakeTile {
  ENGINE_TYPE(StealerGraphicFakeTile, AbstractGraphicFakeTile)

 public:
  void Initialize(float x, float y, float z, float speed, bool waitForStableBoard);
};

/// Plays a trigger on a tile's animator when the player taps the tile, once an animation.
class LaunchAnimOnTileTap : public Component {
  ENGINE_TYPE(LaunchAnimOnTileTap, Component)

 public:
  Ref<AbstractTile> ownerTile;
  std::string tappedTriggerName;
  bool isAnimating = false;

  void HandleOnTap(const InputEventArgs& args);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine WaitForAnimEnd();
  Ref<Animator> FindAnimator();

  Ref<Animator> _animator;
};

}  // namespace quillmoor
