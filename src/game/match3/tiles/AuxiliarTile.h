#pragma once

#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

class BoardCoverer;
class DynamicLayeredBoardPiece;

/// A tile at which the effect of a power piece may stop.
class ICraftedSpecialStopper {
 public:
  virtual ~ICraftedSpecialStopper() = default;

  virtual bool WillBlockCraftedEffectPropagation() = 0;
  /// Lets effects pass.
  virtual void OverrideBlockCraftedEffectPropagation() = 0;
};

/// A tile that may keep carpet off its cell.
class ICarpetPropagationBlocker {
 public:
  virtual ~ICarpetPropagationBlocker() = default;

  virtual bool WillBlockCarpetSpreadOnPiece() = 0;
};

/// Stands in a cell for the obstacle that owns it, so that what reaches the cell reaches the
/// obstacle. Only its owner removes it.
class AuxiliarTile : public AbstractTile, public ICarpetPropagationBlocker {
  ENGINE_TYPE(AuxiliarTile, AbstractTile)

 public:
  static inline std::vector<Ref<AuxiliarTile>> allAuxiliarTiles;

  Ref<BoardCoverer> boardCoverer;
  bool canDisplayTriggerDestroyEffect = false;

  void SetUpAuxiliarTileBoardCoverer(Ref<BoardCoverer> coverer);
  /// Lets go of the board as if destroyed, while the object lives on.
  void ForceAuxiliarTileDestroy() { OnDestroy(); }
  void DestroyHitByTriggerRenderer();

  bool BreakGem(bool isForceBreak = false) override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  bool WillBlockCarpetSpreadOnPiece() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

/// Passes hits on to the layers of its cell.
class DynamicLayeredAuxiliarTile : public AuxiliarTile {
  ENGINE_TYPE(DynamicLayeredAuxiliarTile, AuxiliarTile)

 public:
  Ref<DynamicLayeredBoardPiece> dynamicLayeredBoardPiece;

  bool BreakGem(bool isForceBreak = false) override { return true; }
  void ForceTileDestroy(bool useEffect = true, bool usePoints = true, bool useSound = true,
                        bool useBulkFxSound = true) override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;

 protected:
  void Awake() override;
};

/// Stands for a board character, which it tells of every hit.
class CharacterAuxiliarTile : public AuxiliarTile {
  ENGINE_TYPE(CharacterAuxiliarTile, AuxiliarTile)

 public:
  Event<> OnFakeDestroy;

  void TileDestroy(bool, bool, bool, bool) override { OnFakeDestroy(); }
};

/// Stops effects until it is told once to let them pass.
class CraftedSpecialStopperAuxiliarTile : public AuxiliarTile, public ICraftedSpecialStopper {
  ENGINE_TYPE(CraftedSpecialStopperAuxiliarTile, AuxiliarTile)

 public:
  bool WillBlockCraftedEffectPropagation() override {
    return !_allowTriggerDestroyEffectToPassThrough;
  }
  void OverrideBlockCraftedEffectPropagation() override {
    _allowTriggerDestroyEffectToPassThrough = true;
  }

 private:
  bool _allowTriggerDestroyEffectToPassThrough = false;
};

}  // namespace quillmoor
