#pragma once

#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

namespace quillmoor {

class AppleTrayRenderer;

struct AppleTrayConfiguration : MatchAwareBoardCovererConfiguration {
  int lives = 0;  ///< The apples it holds.
};

/// A tray of apples, which the player sees as a bed of carrots. Every matched tile beside it and
/// every cell of it that an effect reaches sends one to the goal; the empty tray leaves.
class AppleTray : public MatchAwareBoardCoverer {
  ENGINE_TYPE(AppleTray, MatchAwareBoardCoverer)

 public:
  static inline std::vector<Ref<AppleTray>> allCagePanels;
  static inline Event<Ref<AppleTray>> OnDie;
  static inline Event<> OnAppleTrayHit;
  static inline Event<> OnAppleTrayHitObjective;  ///< An apple has reached the goal panel.

  std::string rendererName;
  Ref<AppleTrayRenderer> cagePanelRenderer;

  /// A tray that does not fit on the board stays inert.
  void InitComponent(const AppleTrayConfiguration& configuration);
  int HitsRemaining() const override { return _lives; }
  void HitCover(bool forceDestroy) override;
  void HitCover(Ref<ZRDestroyEffect> effect) override;
  void HitCagePanel(TrayHitDirection hitDirection);
  /// Without `unblockAffectedTiles` the cells come back only after the exit animation.
  void DestroyCagePanel(bool unblockAffectedTiles);

 protected:
  void Awake() override { allCagePanels.push_back(this); }
  void OnDestroy() override;
  void HitMatchAwareBoardCoverer(TrayHitDirection hitDirection, Ref<ZRDestroyEffect>) override {
    HitCagePanel(hitDirection);
  }
  void HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                   Ref<AbstractTile> tile) override;
  void HandleOnNeighborTileDestroy(Listener, Ref<Match3BoardPiece> tilePiece,
                                   Ref<AbstractTile> tile) override;

 private:
  int _lives = 0;
  bool _isInit = false;
  bool _destroying = false;
};

}  // namespace quillmoor
