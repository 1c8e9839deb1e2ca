#pragma once

#include "game/match3/effects/rainbow/AbstractZRDestroyEffect_ColorBomb.h"

namespace quillmoor {

/// A colour bomb swapped with another power piece: every tile of the colour becomes such a piece,
/// and they go off one after another in the order in which the volume reached them.
class ColorBombConversion : public AbstractZRDestroyEffect_ColorBomb {
  ENGINE_TYPE(ColorBombConversion, AbstractZRDestroyEffect_ColorBomb)

 public:
  float detonationDelay = 0.4f;
  float steppedDestructionDelay = 0.15f;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  /// The kind of piece that the next target becomes.
  virtual int NextTileType() const = 0;
  /// Whether a broken tile, which only heals, is reported as destroyed.
  virtual bool ReportsHealedTiles() const { return true; }
  virtual bool SoundsAtLaunch() const { return false; }

  void OnTileEnteredColorBombTrigger(Ref<AbstractTile> tile) override;
  void OnColorBombDestroyEffectFinished() override;

 private:
  Routine DelayedTileConversionAndDetonation(Ref<AbstractTile> tile, float destructionDelay);
  /// The new piece; nothing for a tile that healed.
  Ref<AbstractTile> Convert(Ref<AbstractTile> tile);
};

class ZRDestroyEffect_ColorBombBomb : public ColorBombConversion {
  ENGINE_TYPE(ZRDestroyEffect_ColorBombBomb, ColorBombConversion)

 protected:
  int NextTileType() const override;
};

class ZRDestroyEffect_ColorBombDirectional : public ColorBombConversion {
  ENGINE_TYPE(ZRDestroyEffect_ColorBombDirectional, ColorBombConversion)

 protected:
  int NextTileType() const override;
};

class ZRDestroyEffect_ColorBombCrystalBomb : public ColorBombConversion {
  ENGINE_TYPE(ZRDestroyEffect_ColorBombCrystalBomb, ColorBombConversion)

 protected:
  int NextTileType() const override;
  bool ReportsHealedTiles() const override { return false; }
  bool SoundsAtLaunch() const override { return true; }
};

}  // namespace quillmoor
