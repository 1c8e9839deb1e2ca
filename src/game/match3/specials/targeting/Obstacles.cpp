#include "game/match3/specials/targeting/Obstacles.h"

#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {

namespace {

template <class T = bool>
T Pending() {
  NotBuiltYet("obstacles");
  return {};
}

}  // namespace

bool Obstacles::IsBlocker(Ref<AbstractTile>) { return Pending(); }
int Obstacles::LayersOf(Ref<AbstractTile>) { return Pending<int>(); }
Obstacles::Coverer Obstacles::CovererOf(Ref<AbstractTile>) { return Pending<Coverer>(); }
int Obstacles::CovererHitsLeft(Ref<AbstractTile>) { return Pending<int>(); }
bool Obstacles::IsAppleTrayTile(Ref<AbstractTile>) { return Pending(); }
bool Obstacles::IsCoin(Ref<AbstractTile>) { return Pending(); }
bool Obstacles::IsFallingDropItem(Ref<AbstractTile>) { return Pending(); }
bool Obstacles::IsUnlitLantern(Ref<AbstractTile>) { return Pending(); }
bool Obstacles::IsRestingTrollBall(Ref<AbstractTile>) { return Pending(); }
bool Obstacles::IsIntactSurpriseBox(Ref<AbstractTile>) { return Pending(); }
bool Obstacles::IsWaitingTree(Ref<AbstractTile>) { return Pending(); }
void Obstacles::MarkTreeAsTargeted(Ref<AbstractTile>) { Pending(); }

bool Obstacles::HasActiveFog(Ref<Match3BoardPiece> piece) {
  const auto fog = piece->GetComponent<FogBoardPieceBehavior>();
  return fog && fog->IsFogActive();
}

Ref<Match3BoardPiece> Obstacles::BeyondPortal(Ref<Match3BoardPiece> piece) { return piece; }
bool Obstacles::HasCarpet() { return Pending(); }
bool Obstacles::IsCarpeted(Ref<Match3BoardPiece>) { return Pending(); }
bool Obstacles::HasDarkness() { return Pending(); }
PieceList Obstacles::LitPieces() { return Pending<PieceList>(); }
bool Obstacles::IsClosedToSplitters(Ref<Match3BoardPiece>) { return Pending(); }
PieceList Obstacles::SurpriseBoxSpawnPieces() { return Pending<PieceList>(); }
std::vector<Ref<BuriedSymbol>> Obstacles::BuriedSymbols() {
  return Pending<std::vector<Ref<BuriedSymbol>>>();
}
PieceList Obstacles::StillCovering(Ref<BuriedSymbol>) { return Pending<PieceList>(); }
SpawnZones SpawnZones::Find() { return Pending<SpawnZones>(); }

TileList SpawnZones::Confine(TileList tiles) const {
  if (spawnPoints.empty()) return tiles;
  std::erase_if(tiles, [this](Ref<AbstractTile> tile) {
    return !spawnPoints.contains(tile->BoardPiece()->BoardPosition);
  });
  return tiles;
}

}  // namespace quillmoor
