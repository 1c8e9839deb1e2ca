#pragma once

#include "game/match3/board/BoardCoord.h"
#include "game/match3/effects/bomb/ZRDestroyEffect_Bomb.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"

namespace quillmoor {

/// The gust with which a butterfly leaves its cell. It reaches the four sides, and also hits a
/// thick obstacle that another effect has already claimed.
class NivoraButterflyDestroyEffect : public ZRDestroyEffect_Bomb {
  ENGINE_TYPE(NivoraButterflyDestroyEffect, ZRDestroyEffect_Bomb)

 protected:
  void OnTileEnteredBombTrigger(Ref<AbstractTile> tile) override;
  void PreLoadAffectedTiles() override;
  void DestroyAnyBoardSeamTiles(WallPiecesManager& walls, BoardCoord cell) override;
};

/// A blast that breaks only the walls of its own cell.
class NivoraButterflySmallDestroyEffect : public ZRDestroyEffect_Bomb {
  ENGINE_TYPE(NivoraButterflySmallDestroyEffect, ZRDestroyEffect_Bomb)

 protected:
  void DestroyAnyBoardSeamTiles(WallPiecesManager& walls, BoardCoord cell) override;
};

/// A blast that breaks the twelve walls that meet at its cell's corners.
class NivoraButterflyLargeDestroyEffect : public ZRDestroyEffect_Bomb {
  ENGINE_TYPE(NivoraButterflyLargeDestroyEffect, ZRDestroyEffect_Bomb)

 protected:
  void DestroyAnyBoardSeamTiles(WallPiecesManager& walls, BoardCoord cell) override;
};

}  // namespace quillmoor
