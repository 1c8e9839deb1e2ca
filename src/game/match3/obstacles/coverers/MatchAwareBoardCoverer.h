#pragma once

#include <set>

#include "game/match3/obstacles/coverers/BoardCoverer.h"
#include "game/match3/tiles/TileSettingsCache.h"

namespace quillmoor {

class NeighbourMatchesListener;

/// The rectangle of cells under a coverer, from its top left.
struct MatchAwareBoardCovererConfiguration {
  int rowOrigin = 0;
  int columnOrigin = 0;
  int width = 1;
  int height = 1;
  bool isMagnetPriority = false;
};

/// A coverer that blocks its cells and is hit by play around it: once by each match, colour bomb
/// and effect, unless a kind counts otherwise.
class MatchAwareBoardCoverer : public BoardCoverer {
  ENGINE_TYPE(MatchAwareBoardCoverer, BoardCoverer)

 public:
  Event<> OnBoardCovererHit;
  Event<> OnBoardCovererSpawned;

  void HitCover(bool forceDestroy) override;
  void HitCover(Ref<ZRDestroyEffect> effect) override;

 protected:
  using Listener = Ref<NeighbourMatchesListener>;

  void OnDestroy() override;
  virtual void HitMatchAwareBoardCoverer(TrayHitDirection hitDirection,
                                         Ref<ZRDestroyEffect> effect) = 0;
  virtual void HandleOnNeighborTileMatched(Listener listener, Ref<Match3BoardPiece> piece,
                                           Ref<AbstractTile> tile);
  virtual void HandleOnNeighborTileDestroy(Listener listener, Ref<Match3BoardPiece> tilePiece,
                                           Ref<AbstractTile> tile);

  /// Takes the cells over. False, with nothing changed, when one of them is not on the board.
  bool Cover(const MatchAwareBoardCovererConfiguration& area);
  /// The same, warning then that no `what` can be placed there.
  bool CoverOrWarn(const MatchAwareBoardCovererConfiguration& area, std::string_view what);
  /// Gives cells and trapped tiles their own settings back, once.
  void UnblockAllAffectedTilesAndPieces();
  void AddNeighbourMatchesListener(Ref<Match3BoardPiece> piece);
  void RemoveAllListeners();
  /// Until the coverer is destroyed.
  void BlockShuffle();
  TrayHitDirection GetDirectionOfEffect(Ref<ZRDestroyEffect> effect) const;

 private:
  struct TrappedTile {
    Ref<AbstractTile> tile;
    TileSettingsCache settings;
  };

  bool CollectAffectedBoardPieces(const MatchAwareBoardCovererConfiguration& area);
  void BlockAllAffectedTilesAndPieces();
  void Trap(Ref<AbstractTile> tile);

  bool _unblockedAffectedTiles = false;
  bool _blocked = false;  ///< Holds a shuffle lock.
  std::vector<Listener> _listeners;
  std::vector<TrappedTile> _trappedTiles;
  std::map<int, std::set<int>> _matchesByColorHitHistory;
  std::set<std::string> _colorBombsAlreadyHitBy;
  std::set<Ref<ZRDestroyEffect>> _destroyEffectsAlreadyHitBy;
};

}  // namespace quillmoor
