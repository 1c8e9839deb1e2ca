#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

class DarknessBoardPieceBehavior;
class LanternBlockerRenderer;
class ManualTargetForMagnet;
class TileAudioEvents;
struct LightPatternInfo;

/// A lantern that drives the darkness back, ring by ring, once it is lit. A lit lantern stays on
/// the board and can no longer be targeted; only a forced destruction removes it.
class LanternTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(LanternTile, MatchAwareBlockerTile)

 public:
  using Rings = std::map<int, std::vector<Ref<DarknessBoardPieceBehavior>>>;

  /// Raised each time a lantern lifts the darkness of one cell.
  static inline Event<Ref<LanternTile>, Ref<DarknessBoardPieceBehavior>>
      OnLanternDissipateDarknessPiece;

  bool isEmitting = false;  ///< The level lights it at start.
  std::string lightPatternName;

  bool isLanternOn() const { return _isLanternOn; }
  bool isLanternAutoDestroyed() const { return _isLanternAutoDestroyed; }
  const PieceList& allPiecesAffectedByLight() const { return _allPiecesAffectedByLight; }

  bool cantBeTarget() const override { return Base::cantBeTarget(); }
  /// Kept only while the lantern is off.
  void SetCantBeTarget(bool value) override;
  void InitComponent() override;
  bool WillBlockCarpetSpreadOnPiece() override { return true; }
  /// Lights the lantern without a hit: the ice pick, its renderer, a sled.
  void ToggleEmitting(bool emitting);
  void ForceToggleHit(bool hit) override { ToggleEmitting(hit); }
  /// The cell's darkness has gone: magnets may aim at the lantern now.
  void RemoveDarknessFromLanternTile();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void InitRenderer() override;
  void HittingTile() override;

 private:
  void ComputeLitArea();
  void CollectDarknessIntoRings();
  void SetUpLanternOn();
  void HandleOnEndBoard();
  void HandleOnOtherLanternLit(Ref<LanternTile> lantern, Ref<DarknessBoardPieceBehavior> darkness);
  void PlayLimitedHitSound();
  void StartLanternLightSpriteMask();
  void Flicker();

  static Routine LiftRings(Ref<LanternTile> lantern, std::shared_ptr<Rings> rings, int first,
                           int last, float delay);

  Ref<SceneObject> _lanternSpriteMaskPrefab;
  int _startingIndexLayer = 1;
  float _timeToAwaken = 0.25f;
  float _flickerTime = 1;
  float _lanternMaskExpandRangeX = 0.5f;
  float _lanternMaskExpandRangeY = 0.5f;
  bool _startLanternLightFlickering = false;
  Vec3 _lanternMaskStartScale = kOne;

  std::shared_ptr<Rings> _piecesEffectedByLight = std::make_shared<Rings>();
  PieceList _allPiecesAffectedByLight;
  const LightPatternInfo* _lightPatternInfo = nullptr;
  Ref<LanternBlockerRenderer> _lanternBlockerRenderer;
  Ref<ManualTargetForMagnet> _manualTargetForMagnet;
  Ref<TileAudioEvents> _tileAudioEvents;
  Ref<SceneObject> _lanternMaskObject;
  Vec2 _flickerRangeX{}, _flickerRangeY{};
  bool _isLanternOn = false;
  int _greatestDistanceFromEmitter = 0;
  bool _isLanternAutoDestroyed = false;
  bool _lanternSpawnedDuringRunTime = false;
};

}  // namespace quillmoor
