#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

class QuiltsBlockerRenderer;
class QuiltsController;

enum class QuiltTileType { QuiltTileA, QuiltTileB, QuiltTileC };
/// The side of the screen on which a string ties a quilt to its neighbour.
enum class QuiltTileBorder {
  QuiltTileTopBorder,
  QuiltTileRightBorder,
  QuiltTileBottomBorder,
  QuiltTileLeftBorder,
  None
};

/// A quilt tied with one to three knots. Quilts of one colour group that stand side by side are
/// tied to each other, and the whole group comes apart when one of them loses its last knot.
class QuiltsTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(QuiltsTile, MatchAwareBlockerTile)

 public:
  int quiltsColorGroup() const { return _quiltsColorGroup; }
  void SetQuiltsColorGroup(int group) { _quiltsColorGroup = group; }
  Shared<Sprite> quiltSprite() const { return _quiltsSprite; }
  const std::vector<Ref<SceneObject>>& quiltsKnotParticleSystems() const {
    return _quiltsKnotParticleSystems;
  }
  const std::vector<Ref<SceneObject>>& quiltsAllKnotParticleSystems() const {
    return _quiltsAllKnotPartcileSystems;
  }
  bool isQuiltsDestroying() const { return _isQuiltsDestroying; }
  void SetStartedChainReaction(bool started) { _startedChainReaction = started; }

  void InitComponent() override;
  void ForceTileDestroy(bool useEffect = true, bool usePoints = true, bool useSound = true,
                        bool useBulkFxSound = true) override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void HitTile() override;
  void SetNumLayersToZero() override {}
  /// Its last knot has gone: the quilt leaves, and takes its group with it.
  void StartQuiltDestructionProcess();
  /// Pulls the quilt into its group's unravelling at once.
  void ForceDestroyQuilt();

 protected:
  void InitRenderer() override;
  void HittingTile() override;

 private:
  void StartChainFrom();
  Routine UnravelAfterDelay();
  void SendQuiltsToObjective();
  void DestroyInPlace();
  void PlaySound(const std::string& key) const;

  QuiltTileType _quiltsTileType = QuiltTileType::QuiltTileA;
  Shared<Sprite> _quiltsSprite;
  std::vector<Ref<SceneObject>> _quiltsKnotParticleSystems;
  std::vector<Ref<SceneObject>> _quiltsAllKnotPartcileSystems;
  Ref<SceneObject> _fakeProjectileQuilts;
  float _forceDestroyQuiltDelay = 0.1f;
  std::string _quiltKnotUntie, _quiltKnotDestroySolo, _quiltKnotDestroySnip;

  int _quiltsColorGroup = 0;
  PieceList _quiltsColorGroupMembers;
  Ref<QuiltsController> _quiltsController;
  Ref<QuiltsBlockerRenderer> _quiltsBlockerRenderer;
  bool _isQuiltsDestroying = false;
  bool _isQuiltInChainReaction = false;
  bool _startedChainReaction = false;
  bool _allowQuiltToDestroy = false;
};

}  // namespace quillmoor
