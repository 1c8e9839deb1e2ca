#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

class SnowConeTileRenderer;

/// A snow cone that takes its colour from its first hit, and then melts only under a match of that
/// colour next to it, or under any hit that carries no colour.
class SnowConeTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(SnowConeTile, MatchAwareBlockerTile)

 public:
  static constexpr int SNOWCONE_MIN_COLOR_VALUE = 1;
  static constexpr int SNOWCONE_MAX_COLOR_VALUE = 7;
  static constexpr int SNOWCONE_DEFAULT_COLOR_VALUE = 2;

  void InitComponent() override;
  bool WillBlockCarpetSpreadOnPiece() override { return false; }
  void HitTile() override;
  void ForceToggleHit(bool hit) override;
  void CollateralHitIfCorrectColor(Ref<AbstractTile> hitTile) override;
  /// The hit of an effect that removes chosen tiles: a colour, and a melt a moment later.
  void HitBySpecificTileDestroyEffect() { ForceToggleHit(true); }
  void DestroyedByTrollBallTile();
  /// The renderer has shown the new colour.
  void SnowConeChangingColorsComplete() { _currentlyChangingColors = false; }

  int currentColorCode() const { return _currentColorCode; }
  bool hasChangedColors() const { return _hasChangedColors; }

 protected:
  void InitRenderer() override;
  void HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                   Ref<AbstractTile> neighbor) override;

 private:
  void AfterHit();
  void ShowColor(int colorCode);
  void FindRandomColorOnBoard();
  Routine HitAfter(int color, float seconds);
  Routine WaitToDestroySnowCone(float delay);
  void PlaySound(const std::string& key) const;

  std::vector<int> _snowConeColorOptions{1, 2, 3, 4, 5, 6, 7};
  float _snowConeHUDTravelRotation = 45;
  float _snowConeHitDelay = 0.1f;
  float _snowConeFinalHitDelay = 0;
  float _snowConeAutomaticDestroyDelay = 1;
  std::string _coloredSnowConeSFX, _collectedSnowConeSFX;

  std::map<int, int> _currentColorsOnBoard;
  std::map<int, std::set<int>> _matchesSeen;
  Ref<SnowConeTileRenderer> _snowConeTileRenderer;
  bool _currentlyChangingColors = false;
  bool _hasChangedColors = false;
  bool _isMelting = false;
  int _currentColorCode = 0;
};

}  // namespace quillmoor
