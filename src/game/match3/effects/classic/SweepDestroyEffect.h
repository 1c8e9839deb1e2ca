#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/common/SelfRemovingEffect.h"

namespace quillmoor {

/// The classic line clears: a volume stretches for as long as the effect's particles play, and what
/// it has broken goes at the end. A line piece whose own line is being swept does not fire.
class SweepDestroyEffect : public SelfRemovingEffect {
  ENGINE_TYPE(SweepDestroyEffect, SelfRemovingEffect)

 public:
  float scaleSpeed = 15.5f;
  float durationOffset = 0;

 protected:
  void Awake() override;
  virtual void OnTileEnteredTrigger(Ref<AbstractTile> tile) = 0;
  virtual void BeforeTileGoes(Ref<AbstractTile> tile) {}
  /// Stretches the volume for so long, and stops the particles.
  Routine Sweep(float seconds);
  void DestroyAffectedTiles();
  /// Makes the volume three cells wide and short again.
  void ResetBand();
  /// Turns the volume and the particles from the row to the column.
  void TurnToColumn(Ref<Transform> particles);

  Ref<Transform> triggerTransform;
  TileList tilesToDestroy;
  float stopTime = 0;  ///< The duration of the first particle system.
};

/// A row or a column, as its template says.
class LineDestroyEffect : public SweepDestroyEffect {
  ENGINE_TYPE(LineDestroyEffect, SweepDestroyEffect)

 public:
  /// The tile, the owner's cell and the line's direction.
  static inline Event<Ref<AbstractTile>, Ref<Match3BoardPiece>, Direction>
      OnAffectedTileDestruction;

  float rotation = 0;  ///< About x: 0 for the row, 90 for the column.

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void OnTileEnteredTrigger(Ref<AbstractTile> tile) override;
  void BeforeTileGoes(Ref<AbstractTile> tile) override;

 private:
  Routine LogicChain();
};

/// A line whose angle is the launch's first parameter.
class DirectionalDestroyEffect : public LineDestroyEffect {
  ENGINE_TYPE(DirectionalDestroyEffect, LineDestroyEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
};

/// The three columns around the sixth, from the top.
class CenterVerticalClearDestroyEffect : public SweepDestroyEffect {
  ENGINE_TYPE(CenterVerticalClearDestroyEffect, SweepDestroyEffect)

 public:
  Ref<Transform> particlesTransform;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void OnTileEnteredTrigger(Ref<AbstractTile> tile) override;

 private:
  Routine LogicChain();
};

/// Three rows, then three columns, while nothing falls around the owner.
class CrossTripleDirectionalDestroyEffect : public SweepDestroyEffect {
  ENGINE_TYPE(CrossTripleDirectionalDestroyEffect, SweepDestroyEffect)

 public:
  Ref<Transform> particlesTransform;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void OnTileEnteredTrigger(Ref<AbstractTile> tile) override;

 private:
  Routine LogicChain();
};

}  // namespace quillmoor
