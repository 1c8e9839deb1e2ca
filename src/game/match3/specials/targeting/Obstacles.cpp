/*
 * Turns questions about tiles and cells into casts, component lookups and flag reads on the
 * obstacle classes. Questions about coverers go from the auxiliary tile to the coverer behind it,
 * while board-wide ones go through the active board, its renderer or static registries. Answers
 * are read from live state at each call, so they can differ between two calls. MarkTreeAsTargeted
 * and HitSplitterByBoost are the ones that act on an obstacle instead of describing it. SpawnZones
 * holds a level's spawn points and filters tile lists by them.
 */
#include "game/match3/specials/targeting/Obstacles.h"

#include "engine/reflect/Type.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/obstacles/coverers/BoardCoverer.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/obstacles/lantern/LanternDarknessController.h"
#include "game/match3/obstacles/lantern/LanternTile.h"
#include "game/match3/obstacles/portals/PortalBehavior.h"
#include "game/match3/obstacles/splitters/SplittersController.h"
#include "game/match3/obstacles/splitters/SplittersTile.h"
#include "game/match3/obstacles/surprise/SurpriseBoxController.h"
#include "game/match3/obstacles/surprise/SurpriseBoxTile.h"
#include "game/match3/obstacles/symbols/BuriedSymbol.h"
#include "game/match3/obstacles/tray/AppleTray.h"
#include "game/match3/obstacles/tree/TreeMechanic.h"
#include "game/match3/obstacles/troll/TrollBallTile.h"
#include "game/match3/obstacles/zones/BoostSpawnZoneController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

// Null both for a tile that is not auxiliary and for an auxiliary one without a coverer; the
// callers treat the two alike.
Ref<BoardCoverer> CovererBehind(Ref<AbstractTile> tile) {
  const auto auxiliar = tile.As<AuxiliarTile>();
  return auxiliar ? auxiliar->boardCoverer : nullptr;
}

// The class is looked up by name at run time, so a name that Type::Find does not know gives false,
// not a build error.
bool IsOfClass(Ref<Component> component, std::string_view className) {
  const Type* type = Type::Find(className);
  return component && type && component->GetType().IsA(*type);
}

}  // namespace

// Tiles.

bool Obstacles::IsBlocker(Ref<AbstractTile> tile) { return tile.Is<BlockerTile>(); }

int Obstacles::LayersOf(Ref<AbstractTile> tile) {
  const auto blocker = tile.As<BlockerTile>();
  return blocker ? blocker->NumLayers : 0;
}

Obstacles::Coverer Obstacles::CovererOf(Ref<AbstractTile> tile) {
  const auto coverer = CovererBehind(tile);
  if (!coverer) return Coverer::None;
  // The first match wins, so the order would matter for a class that passed two of these tests. A
  // coverer that passes none gives Other, which keeps it apart from a tile without a coverer.
  if (IsOfClass(coverer, "Monolith")) return Coverer::Monolith;
  if (IsOfClass(coverer, "Sled")) return Coverer::Sled;
  if (IsOfClass(coverer, "TreeMechanic")) return Coverer::Tree;
  if (IsOfClass(coverer, "TrollCrystal")) return Coverer::TrollCrystal;
  if (IsOfClass(coverer, "TrollBallStructure")) return Coverer::TrollBallStructure;
  return Coverer::Other;
}

// A 0 can mean no coverer or a coverer with no hits remaining; CovererOf tells the two apart.
int Obstacles::CovererHitsLeft(Ref<AbstractTile> tile) {
  const auto coverer = CovererBehind(tile);
  return coverer ? coverer->HitsRemaining() : 0;
}

bool Obstacles::IsAppleTrayTile(Ref<AbstractTile> tile) {
  return CovererBehind(tile).Is<AppleTray>();
}

bool Obstacles::IsCoin(Ref<AbstractTile> tile) { return IsOfClass(tile, "CoinTile"); }

bool Obstacles::IsFallingDropItem(Ref<AbstractTile> tile) {
  // What counts is that gravity affects the tile. A drop tile without a gravity controller is not
  // counted.
  return tile.Is<DropTile>() && tile->gravity && tile->gravity->AffectedByGravity();
}

bool Obstacles::IsUnlitLantern(Ref<AbstractTile> tile) {
  const auto lantern = tile.As<LanternTile>();
  return lantern && !lantern->isLanternOn();
}

bool Obstacles::IsRestingTrollBall(Ref<AbstractTile> tile) {
  const auto ball = tile.As<TrollBallTile>();
  return ball && !ball->trollBallIsMoving();
}

bool Obstacles::IsIntactSurpriseBox(Ref<AbstractTile> tile) {
  const auto box = tile.As<SurpriseBoxTile>();
  return box && !box->isDestroyed();
}

bool Obstacles::IsWaitingTree(Ref<AbstractTile> tile) {
  const auto tree = CovererBehind(tile).As<TreeMechanic>();
  // MarkTreeAsTargeted sets IsButterflyTarget, so a tree that has been chosen is turned down even
  // before it triggers.
  return tree && !tree->Triggered() && !tree->IsButterflyTarget;
}

void Obstacles::MarkTreeAsTargeted(Ref<AbstractTile> tile) {
  // The flag sits on the tree and not on the tile, so the other auxiliary tiles of the same tree
  // are ruled out with it.
  if (const auto tree = CovererBehind(tile).As<TreeMechanic>()) tree->IsButterflyTarget = true;
}

void Obstacles::HitSplitterByBoost(Ref<AbstractTile> tile) {
  // IsReadable has to come first, because the type test already reads through the reference.
  if (!tile.IsReadable() || tile->tileType != TileTypeAsset::SPLITTER_TILE_TYPE) return;
  if (const auto splitter = tile.As<SplittersTile>()) splitter->HitSplitterWithInGameBoosts();
}

// Cells.

bool Obstacles::HasActiveFog(Ref<Match3BoardPiece> piece) {
  // The piece must not be null. Having the fog component is not enough, since the fog may be
  // inactive.
  const auto fog = piece->GetComponent<FogBoardPieceBehavior>();
  return fog && fog->IsFogActive();
}

Ref<Match3BoardPiece> Obstacles::BeyondPortal(Ref<Match3BoardPiece> piece) {
  const auto portal = piece->portalBehavior;
  // The portal redirects only if it is an exit and has a partner. The result is then null if the
  // far end has no board piece component.
  if (!portal || !portal->isExitFromBoard || !portal->connectedTo) return piece;
  return portal->connectedTo->GetComponent<Match3BoardPiece>();
}

bool Obstacles::HasCarpet() { return bool(CarpetController::Current()); }

bool Obstacles::IsCarpeted(Ref<Match3BoardPiece> piece) {
  const auto carpet = CarpetController::Current();
  return carpet && carpet->BoardPieceIsCarpeted(piece);
}

bool Obstacles::HasDarkness() { return LanternDarknessController::GetDoesBoardHaveDarkness(); }

PieceList Obstacles::LitPieces() {
  PieceList lit;
  for (const auto& tile : AbstractTile::allInstantiatedTiles) {
    const auto lantern = tile.As<LanternTile>();
    // Being lit depends on isEmitting here, a different flag from the isLanternOn that
    // IsUnlitLantern reads. A lantern that sits on no piece adds nothing.
    if (!lantern || !lantern->isEmitting || !lantern->BoardPiece()) continue;
    for (const auto& piece : lantern->allPiecesAffectedByLight()) {
      // Two lanterns may light the same cell, and GetAllPreLevelBoostTargets compares the size of
      // this list with a limit. If two lanterns light 5 cells each and share 2, the list holds 8,
      // not 10.
      if (!std::ranges::count(lit, piece)) lit.push_back(piece);
    }
  }
  return lit;
}

bool Obstacles::IsClosedToSplitters(Ref<Match3BoardPiece> piece) {
  const auto renderer = Match3Manager::Instance()->BoardRenderer();
  // Inactive children are searched too, so a controller that is switched off still closes its
  // cells.
  const auto controller =
      renderer ? renderer->GetComponentInChildren<SplittersController>(Inactive::Include) : nullptr;
  // Without a renderer, a controller or a piece, the cell counts as open.
  return controller && piece &&
         controller->IsOffLimitSplitterBoardPiece(piece->BoardPosition.row,
                                                  piece->BoardPosition.col);
}

PieceList Obstacles::SurpriseBoxSpawnPieces() {
  const auto renderer = Match3Manager::Instance()->BoardRenderer();
  const auto controller =
      renderer ? renderer->GetComponentInChildren<SurpriseBoxController>(Inactive::Include)
               : nullptr;
  // An empty list reads as no preference in GetSurpriseBoxAITarget, which then draws on all its
  // candidates.
  return controller ? controller->config.spawnerBoardPieces : PieceList{};
}

std::vector<Ref<BuriedSymbol>> Obstacles::BuriedSymbols() {
  const auto renderer = Match3Manager::Instance()->BoardRenderer();
  if (!renderer) return {};
  return renderer->GetComponentsInChildren<BuriedSymbol>();
}

PieceList Obstacles::StillCovering(Ref<BuriedSymbol> symbol) { return symbol->pendingPieces(); }

SpawnZones SpawnZones::Find() {
  const auto board = Match3Manager::Instance()->ActiveBoard();
  // A board without a renderer is treated like one without a zone controller, so its tiles stay
  // unrestricted.
  const auto zone = board && board->boardRenderer()
                        ? board->FirstController<BoostSpawnZoneController>()
                        : nullptr;
  return zone ? SpawnZones{zone->spawnPoints, zone->controlPowerUpSpawnPoints} : SpawnZones();
}

TileList SpawnZones::Confine(TileList tiles) const {
  if (spawnPoints.empty()) return tiles;
  // Tiles are matched by the coordinate of their piece, so once there are spawn points each tile
  // passed in must have a board piece.
  std::erase_if(tiles, [this](Ref<AbstractTile> tile) {
    return !spawnPoints.contains(tile->BoardPiece()->BoardPosition);
  });
  return tiles;
}

}  // namespace quillmoor
