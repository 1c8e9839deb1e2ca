#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

class MossController;

/// A patch of moss. It gives back the kind of tile that it grew over.
class MossTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(MossTile, MatchAwareBlockerTile)

 public:
  void InitComponent() override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  /// Swallows the tile, which stays in view while the moss grows over it.
  void SetReplacedTile(Ref<AbstractTile> tile);

 protected:
  void OnDestroy() override;

 private:
  void HideReplacedTile();

  Ref<MossController> _mossController;
  Ref<AbstractTile> _replacedTile;
};

}  // namespace quillmoor
