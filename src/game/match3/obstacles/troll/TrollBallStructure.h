#pragma once

#include "game/match3/levels/document/MechanicInfos.h"
#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

namespace quillmoor {

class FakeProjectileTrollBall;
class TrollBallStructureController;
class TrollBallStructureRenderer;

struct TrollBallStructureConfiguration : MatchAwareBoardCovererConfiguration {
  int trollBallStructureType = 0;  ///< The balls already on it, 0 to 2.
  std::vector<TrollPathCellPosition> trollPathCellPositionConfiguration;
};

/// A troll's cairn over two cells, one above the other, at the end of troll paths. The balls that
/// roll off their paths stack on it; with the third it flies to its goal and frees its cells.
/// Matches and effects never wear it down.
class TrollBallStructure : public MatchAwareBoardCoverer {
  ENGINE_TYPE(TrollBallStructure, MatchAwareBoardCoverer)

 public:
  static constexpr int TROLL_BALL_COLLECT_AMOUNT = 3;
  static constexpr float WIDTH_OFFSET_WORLD_COORDS = 0;
  static constexpr float HEIGHT_OFFSET_WORLD_COORDS = 0.5f;
  static constexpr const char* RENDERER_ADDRESSABLES_PATH =
      "Match3/Tiles/Renderers/NVTileRenderer_TrollBallStructure.prefab";

  /// False, with nothing covered, when its cells are not all on the board.
  bool InitComponent(const TrollBallStructureConfiguration& configuration);
  int HitsRemaining() const override { return _trollBallCurrentCount; }

  bool IsTrollBallStructureConnectedToTrollPath(int row, int column) const;
  bool CanAllowTrollBallToHopOn() const { return _canAllowTrollBall; }
  /// Where the next ball lands, in the board's space, for the direction of its path's last step.
  Vec3 GetTrollBallStructureEndPosition(int pathDirection);
  void HandleTrollBallLandingOnStructure();
  /// A flying copy, 1 to 3, has reached the goal panel.
  void HandleOnTrollCrystalBezierAnimatorFinished(Ref<FakeProjectileTrollBall> fake,
                                                  int trollBallSent);

  Ref<TrollBallStructureRenderer> renderer() const { return _renderer; }
  const std::array<Vec3, TROLL_BALL_COLLECT_AMOUNT>& trollBallTargetPositions() const {
    return _trollBallTargetPositions;
  }

 protected:
  /// Matches and effects leave it be.
  void HitMatchAwareBoardCoverer(TrayHitDirection, Ref<ZRDestroyEffect>) override {}
  void HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>, Ref<AbstractTile>) override {}
  void HandleOnNeighborTileDestroy(Listener, Ref<Match3BoardPiece>, Ref<AbstractTile>) override {}

 private:
  void SetCarpetOnCells(bool canSpread);
  Routine SendToObjective();
  Routine SendCopy(Ref<FakeProjectileTrollBall> copy, float distance, float sendTime, int index);

  Ref<SceneObject> _fakeTrollBallPrefab;
  Ref<SceneObject> _hitHUDParticlePrefab;
  float _winCollectDelay = 0.5f;
  float _sendToHUDTime = 0;
  float _sendToHUDIntervalTime = 0.05f;

  TrollBallStructureConfiguration _configuration;
  Ref<TrollBallStructureController> _controller;
  Ref<TrollBallStructureRenderer> _renderer;
  std::array<Vec3, TROLL_BALL_COLLECT_AMOUNT> _trollBallTargetPositions{};
  std::optional<Vec3> _trollBallsDestinationPosition;
  int _trollBallCurrentCount = 0;
  bool _canAllowTrollBall = true;
};

}  // namespace quillmoor
