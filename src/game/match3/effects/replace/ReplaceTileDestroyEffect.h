#pragma once

#include "game/match3/effects/common/SelfRemovingEffect.h"

namespace quillmoor {

/// Turns its target into another tile: by default, the kind that the level's character makes.
class ReplaceTileDestroyEffect : public AbsorbingEffect {
  ENGINE_TYPE(ReplaceTileDestroyEffect, AbsorbingEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void Awake() override;
  virtual Routine LogicChain();
  /// Pins the target to its cell and keeps every match and effect off it, for good.
  void MakeTargetImmune();
  /// For an effect whose result does not depend on the character.
  void SpawnAlways(int tileType);
  /// Opens the target's cell again and puts the new tile there.
  Ref<AbstractTile> SpawnReplacement();

 private:
  void ChooseRandomVariant();
  void RemoveTarget();

  bool _markTileAsSpawnedByCharacterPowerUp = false;
  int _tileTypeToSpawn = 0;
  int _colorToSpawn = 0;
  bool _isRandom = false;
};

/// Leaves a tile that is worth extra moves.
class ReplaceTileDestroyEffectAddMoves : public AbsorbingEffect {
  ENGINE_TYPE(ReplaceTileDestroyEffectAddMoves, AbsorbingEffect)

 public:
  int movesToAdd = 0;  ///< The launcher writes it on the template for each copy.

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 private:
  Routine LogicChain();
};

/// A marker that holds back the win while it is launched.
class LastMatchEffectController : public Component {
  ENGINE_TYPE(LastMatchEffectController, Component)

 public:
  bool Launched() const { return launched; }

 private:
  bool launched = false;
};

}  // namespace quillmoor
