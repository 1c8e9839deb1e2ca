#pragma once

#include "engine/physics/Collider.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"

namespace quillmoor {

/// A cell of a tunnel: tiles enter at the top of the run, pass unseen and leave below it.
class EmptyTunnelBoardPiece : public Match3BoardPiece, public ITriggerListener {
  ENGINE_TYPE(EmptyTunnelBoardPiece, Match3BoardPiece)

 public:
  static constexpr const char* PREFAB_SPAWN_MASK_PATH =
      "Match3Engine/Board/BoardPieces/TileSpawnerMask";
  static constexpr float TOP_AND_BOTTOM_SPAWN_MASK_SCALE = 0.94f;

  void InitComponent(Ref<AbstractBoardRenderer> boardRenderer) override;
  /// The piece below the tunnel, or nothing when it has no exit.
  Ref<Match3BoardPiece> FindExitOfTunnel();
  bool CanTileTeleport(Ref<Collider> collider) const;

 protected:
  void Awake() override;
  void CreateColliderForPiece() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  void HandleOnShowBoard();
  void SetLinksProperly();
  void UpdateSpawnMask();

  Vec3 MASK_OFFSET{0, 0, -1.5f};
  bool _spawnMask = true;
  Ref<Transform> _maskTransform;
  PieceList _tunnels;  ///< From here down; filled only on a tunnel's top piece.
};

}  // namespace quillmoor
