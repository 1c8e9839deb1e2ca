#pragma once

#include "game/match3/obstacles/regrowth/RegrowthControllers.h"

namespace quillmoor {

/// The spreading of layered growers. A hit that only strips a layer counts as a hit on the group;
/// it grows from any tile of the group's kind at once, preferring tiles that can spread now (a
/// regrowing grower only while it is down to one layer), and refreshes the new tile's layered
/// picture once its renderer exists.
class ZRReplicatorLayeredController : public ReplicatorController {
  ENGINE_TYPE(ZRReplicatorLayeredController, ReplicatorController)

 public:
  /// Grows the group by one tile now.
  void Replicate(const ReplicationGroup& group) override;
  /// The neighbours it may grow onto from that piece: 0 for a tile that can spread now, else 1.
  Candidates GetPosiblePiecesToGrowOn(Ref<Match3BoardPiece> origin, int groupIndex) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool CanReplicate(const ReplicationGroup&) override { return true; }
  Ref<AbstractTile> SpawnProcess(Ref<Match3BoardPiece> piece, const ReplicationGroup& group,
                                 Ref<AbstractTile> grownFrom) override;

 private:
  void HandleOnBlockerHit(Ref<BlockerTile> tile);
  Routine RefreshWhenDrawn(Ref<AbstractTile> tile);
};

}  // namespace quillmoor
