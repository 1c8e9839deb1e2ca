#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/rainbow/AbstractZRDestroyEffect_ColorBomb.h"

namespace quillmoor {

class BlockerTile;

/// A colour bomb without a colour: it takes every tile, a layer of every obstacle, the fog and all
/// the walls.
class BoardClearingColorBomb : public AbstractZRDestroyEffect_ColorBomb {
  ENGINE_TYPE(BoardClearingColorBomb, AbstractZRDestroyEffect_ColorBomb)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  /// `center` lies between the owner and its partner.
  virtual void SendShockwave(Vec3 center) = 0;
  virtual void HitBlocker(Ref<BlockerTile> blocker) = 0;

  bool IsValidTarget(Ref<AbstractTile> tile, int color) override;
  void LoadPreAffectedTiles() override {}
  void OnTileEnteredColorBombTrigger(Ref<AbstractTile> tile) override;
  void OnBoardPieceEnteredColorBombTrigger(Ref<Match3BoardPiece> piece) override;
  void OnColorBombDestroyEffectFinished() override;

  Vec3 _centerEffectLaunchPosition{};

 private:
  /// The effect does not end before the action has run.
  Routine HitAfter(float seconds, Action<> hit);
  void Shatter(Ref<AbstractTile> tile);
  void ClearFogOver(Ref<AbstractTile> tile);
  void BreakWallsOnce();

  Ref<SceneObject> _tileDestroyedEffectPrefab;
  bool _launchedEffect = false;  ///< The walls are on their way.
};

/// Two colour bombs swapped together.
class ZRDestroyEffect_ColorBombColorBomb : public BoardClearingColorBomb {
  ENGINE_TYPE(ZRDestroyEffect_ColorBombColorBomb, BoardClearingColorBomb)

 public:
  PieceList boardPiecesToHit;  ///< The cells reached so far.

 protected:
  void SetDestroyEffectType() override { destroyEffectType = "ColorBombColorBomb"; }
  void SendShockwave(Vec3 center) override;
  void HitBlocker(Ref<BlockerTile> blocker) override;
  void OnBoardPieceEnteredColorBombTrigger(Ref<Match3BoardPiece> piece) override;
};

/// The burst of a troll crystal that has all its colours. The crystal makes the sound.
class ZRDestroyEffect_TrollCrystalColorBomb : public BoardClearingColorBomb {
  ENGINE_TYPE(ZRDestroyEffect_TrollCrystalColorBomb, BoardClearingColorBomb)

 public:
  static inline Event<> OnTrollCrystalBombExploded;

  void PlayDestroySound() override {}

 protected:
  void SetDestroyEffectType() override { destroyEffectType = "TrollCrystalColorBomb"; }
  void SendShockwave(Vec3 center) override;
  void HitBlocker(Ref<BlockerTile> blocker) override;
  Vec3 GraphicPosition() const override { return _centerEffectLaunchPosition; }
  void OnColorBombDestroyEffectFinished() override;

 private:
  float _shockWaveAmplitude = 10;
  float _shockWaveNumbersOfWaves = 20;
  float _shockWaveVibrato = 10;
  float _shockWaveDuration = 1;
};

}  // namespace quillmoor
