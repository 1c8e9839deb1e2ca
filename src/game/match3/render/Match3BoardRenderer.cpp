/*
 * Builds a match-3 board from its scene objects and then spawns, places and counts tiles during
 * play. The base class drives set-up: the started event indexes the piece templates and loads the
 * placed pieces into the grid, and the rendering step links the cells, fills them and initialises
 * their tiles. Tiles made during set-up are only referenced at first and get their full
 * initialisation in InitBoardTiles, whereas tiles spawned later get it at once; the isBoardSetup
 * flag picks between the two paths. The tile counters cover just the types that have a template.
 */
#include "game/match3/render/Match3BoardRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/render/pieces/SheetRenderers.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/boot/GameManager.h"

namespace quillmoor {
namespace {

/// Points the top links of the cells that a spawner feeds back along the way its tiles come.
void LinkBackToSpawner(Ref<Match3BoardPiece> spawner) {
  // The spawner's cell is the head of its chain, so nothing may feed it from above.
  spawner->SetTopLink(nullptr);
  std::set<Ref<Match3BoardPiece>> walked{spawner};
  for (auto piece = spawner; piece->BottomLink(); piece = piece->BottomLink()) {
    // With links A to B and back to A, the walk ends at the second visit to A, before A's top link
    // is overwritten. Without the set it would never end.
    if (!walked.insert(piece->BottomLink()).second) {
      return Log::Warning("The links below the spawner {} form a cycle", spawner->Name());
    }
    piece->BottomLink()->SetTopLink(piece);
  }
}

}  // namespace

ENGINE_DESCRIBE(Match3BoardRenderer) {
  ENGINE_FIELDS(horizontalTileDistance, horizontalTileOffset, verticalTileDistance,
                verticalTileOffset, maxTimeDelayedForTilesToAppear);
}

void Match3BoardRenderer::Awake() {
  // Empty slots are dropped.
  std::erase_if(tilesPrefabs, [](auto prefab) { return !prefab; });
}

// Rows run downwards: with a vertical distance of 2 and an offset of 1, row 3 lies at y = -5.
Vec3 Match3BoardRenderer::CellPosition(BoardCoord coord) const {
  return {horizontalTileDistance * coord.col + horizontalTileOffset,
          -verticalTileDistance * coord.row + verticalTileOffset, 0};
}

// Takes over the configured spacing and derives the sizes from it. It must run again if the
// spacing or the grid size changes, as nothing here keeps the derived values up to date.
void Match3BoardRenderer::InitializeBoardRenderer() {
  horizTileDistance = horizontalTileDistance;
  horizTileOffset = horizontalTileOffset;
  vertTileDistance = verticalTileDistance;
  vertTileOffset = verticalTileOffset;
  halfHorizTileDistance = horizTileDistance / 2;
  halfVertTileDistance = vertTileDistance / 2;
  sqrVertTileDistance = vertTileDistance * vertTileDistance;
  maxBoardRowSize = vertTileDistance * gameBoard()->numRows;
  maxBoardColSize = horizTileDistance * gameBoard()->numColumns;
  // An upright board gives -1 and one turned upside down gives 1.
  boardYDirectionSign = -Sign(transform->Up().y);
  pieces = GetComponentsInChildren<Match3BoardPiece>();
}

void Match3BoardRenderer::InitComponent() {
  // References that are already set are kept; only missing ones are searched for among the
  // children.
  if (!loseCondition) loseCondition = GetComponentInChildren<AbstractLoseCondition>();
  if (!winConditions) winConditions = GetComponentInChildren<MultipleWinConditions>();
  Base::InitComponent();
  OnFinishInit();
  // The appear times can be read only now that the base set-up has created the tiles. If the board
  // has to wait, SetHasToWaitToDoAppearEffect starts the routine later.
  if (!_hasToWaitToDoAppearEffect) StartRoutine(TilesHaveAppeared(GetLongestAppearEffect()));
}

void Match3BoardRenderer::RaiseBoardStartedSetupEvent() {
  // Listeners of the started event run first, so they see neither the indexed templates nor the
  // loaded pieces.
  Base::RaiseBoardStartedSetupEvent();
  IndexPieceTemplates();
  LoadBoardSetupFromHierarchy();
}

void Match3BoardRenderer::IndexPieceTemplates() {
  _piecesDictionary.clear();
  for (const auto& prefab : prefabsPieces) {
    const auto piece = prefab ? prefab->GetComponent<Match3BoardPiece>() : nullptr;
    // emplace keeps the existing entry, so the first template of a type is the one SpawnBoardPiece
    // uses.
    if (!piece || _piecesDictionary.emplace(piece->GetType().Name(), piece).second) continue;
    // Only a warning: a level may well use both the plain and the fogged carpet, say.
    Log::Warning(
        "[Match3BoardRenderer] - RaiseBoardStartedSetupEvent: Item {} can´t be added to the Dict "
        "as "
        "type {} is already there!",
        prefab->Name(), piece->GetType().Name());
  }
}

void Match3BoardRenderer::LoadBoardSetupFromHierarchy() {
  editorPlacedTiles.clear();
  for (const auto& piece : GetComponentsInChildren<Match3BoardPiece>(Inactive::Include)) {
    piece->sceneObject->SetActive(true);
    piece->InitComponent(this);
    if (const auto tile = piece->Tile()) {
      editorPlacedTiles.push_back(tile);
      tile->sceneObject->SetActive(true);
    }

    // The object's name carries its cell. A piece whose name gives no valid position is still
    // initialised, but never enters the grid.
    const BoardCoord coord = BoardCoord::ParseCoordFromString(piece->Name());
    if (!gameBoard()->IsValidPos(coord)) continue;
    gameBoard()->SetItem(coord, piece);
    piece->UpdatePieceRendererSortingOrder(coord);
  }
}

void Match3BoardRenderer::SetupBoardRendering() {
  // Links come first, then tiles, and initialisation last, once the whole board has been filled.
  DetermineBoardLinksAndNeighbors();
  for (int row = 0; row < gameBoard()->numRows; ++row) {
    for (int column = 0; column < gameBoard()->numColumns; ++column) {
      if (const auto piece = gameBoard()->Item(row, column)) {
        FillPiece(piece);
      } else {
        Log::Error("BoardPiece at board pos: {}, {} is NULL! ", row, column);
      }
    }
  }
  InitBoardTiles();
}

void Match3BoardRenderer::DetermineBoardLinksAndNeighbors() {
  for (const auto& piece : gameBoard()->GetAllPiecesInBoard()) {
    piece->UpdateNeighbors();
    if (piece->autoDetermineLinks) piece->UpdateLinks(false);
  }
  // This follows UpdateLinks so that the top links along a spawner's path are the ones that stay.
  for (const auto& spawner : GetComponentsInChildren<TileSpawnerBehavior>()) {
    if (spawner->BoardPiece) LinkBackToSpawner(spawner->BoardPiece);
  }
  OnDetermineBoardLinksAndNeighbors();
}

void Match3BoardRenderer::FillPiece(Ref<Match3BoardPiece> piece) {
  piece->SetLocalPosition(CellPosition(piece->BoardPosition));
  const auto boardRule =
      GameManager::Instance()->dynamicDifficultyController->GetDynamicDifficultySpawnRule();

  // A reference, so the assignment below replaces the piece's own rule. The board's difficulty
  // rule steps in only where the cell has no entries and is not meant to stay empty.
  Shared<TileSpawnRule>& rule = piece->initialTileSpawnRule;
  if (boardRule && rule->ruleEntries.empty() && !rule->isEmptyTile) rule = boardRule;
  const auto spawner = piece->GetComponent<TileSpawnerBehavior>();
  // Only a spawner with the standard random rule is switched over; special spawners keep their own
  // rules.
  if (boardRule && spawner && spawner->HasStandardRandomRule())
    spawner->tileSpawnRules = {boardRule};

  // Empty and border cells still get their position and rules above, but no tile.
  if (piece->IsEmpty() || piece->IsBorderPiece()) return;
  // The flag can only be switched on here; a rule that already has it keeps it.
  rule->isTileIgnoredByAntiMatchSystems |= rule->ShouldSpawnedTileIgnoreAntiMatchSystems();
  piece->ExecuteInitialSpawnRule();
}

void Match3BoardRenderer::InitBoardTiles() {
  // SpawnSpecificTile may have counted tiles during set-up, and they are counted again below, so
  // the counters must start from zero.
  ResetNumTiles();
  TileList tiles;
  for (const auto& piece : gameBoard()->GetAllPiecesInBoard()) {
    const auto tile = piece->Tile();
    // Skipping initialised tiles keeps them from being set up twice; they are not counted here
    // either.
    if (!tile || tile->wasInitialized) continue;
    // Set-up stored just a reference. Clearing it lets SetTile do the full attachment as if the
    // cell were empty.
    piece->SetTileRef(nullptr);
    piece->SetTile(tile);
    tile->InitComponent();
    IncrementTileCounter(tile->tileType);
    tiles.push_back(tile);
  }
  if (std::ranges::any_of(tiles, IceSheetRenderer::IsThickIce)) {
    IceSheetRenderer::SpawnIceSheetBackground(transform);
  }
  // Only now, so that every tile sees a full board.
  for (const auto& tile : tiles) tile->InitAfterAttachedToBoard();
  Match3Manager::Instance()->boardShuffleController->checkDirtyBoardOnStart = true;
}

void Match3BoardRenderer::SetHasToWaitToDoAppearEffect(bool wait) {
  // Only a change from true to false starts the routine, so repeating false has no effect and the
  // finished signal is not sent twice.
  if (std::exchange(_hasToWaitToDoAppearEffect, wait) && !wait) {
    StartRoutine(TilesHaveAppeared(AbstractTileRenderer::maxAppearTime));
  }
}

Routine Match3BoardRenderer::TilesHaveAppeared(float delay) {
  co_await Seconds(delay);
  AbstractTileRenderer::TriggerOnAppearEffectsFinished();
}

// Gives 0 when no tile on the board has an appear effect.
float Match3BoardRenderer::GetLongestAppearEffect() {
  float longest = 0;
  for (const auto& tile : gameBoard()->GetAllTilesInBoard()) {
    const auto renderer = tile->GetComponentInChildren<AbstractTileRenderer>();
    if (renderer && renderer->hasAppearEffect) longest = std::max(longest, renderer->appearTime);
  }
  return longest;
}

Ref<AbstractTile> Match3BoardRenderer::FindTileTemplate(int tileType) const {
  // Searches from the back, so of several templates with the same type the last one in the list
  // wins.
  for (auto prefab = tilesPrefabs.rbegin(); prefab != tilesPrefabs.rend(); ++prefab) {
    const auto tile = *prefab ? (*prefab)->GetComponent<AbstractTile>() : nullptr;
    if (tile && tile->tileType == tileType) return tile;
  }
  return nullptr;
}

Ref<AbstractTile> Match3BoardRenderer::SpawnSpecificTile(int tileType, int defaultColor,
                                                         bool isBoardSetup, const PreInit& preInit,
                                                         bool spawnedByMonolith) {
  const auto prefab = FindTileTemplate(tileType);
  if (!prefab) {
    Log::Error("Board {} has no template for tile type {}", Name(), tileType);
    return nullptr;
  }
  const auto tile = Instantiate(prefab, transform);
  // Colour 0 counts as not set: a template with its own colour keeps it, and one that cannot have
  // a colour ignores the default.
  if (tile->tileColor == 0 && tile->canHaveColor) tile->tileColor = defaultColor;

  // During set-up only the graphics are refreshed, and preInit and the monolith flag are not used.
  // InitBoardTiles does the rest later.
  if (isBoardSetup) {
    if (tile->tileGraphicController) tile->tileGraphicController->UpdateGraphics(tile->tileColor);
  } else {
    // preInit runs before InitComponent so that initialisation already sees its changes.
    if (preInit) preInit(tile);
    tile->isMonolithSpawned = spawnedByMonolith;
    tile->InitComponent();
  }
  IncrementTileCounter(tileType);
  return tile;
}

Ref<AbstractTile> Match3BoardRenderer::SpawnSpecificTileAt(BoardCoord coord, int tileType,
                                                           int defaultColor, bool offBoardTile,
                                                           bool isBoardSetup,
                                                           const PreInit& preInit) {
  return PlaceNewTile(coord, SpawnSpecificTile(tileType, defaultColor, isBoardSetup, preInit),
                      offBoardTile, isBoardSetup);
}

Ref<AbstractTile> Match3BoardRenderer::SpawnSpecificTileAt(int row, int column, int tileType,
                                                           int defaultColor, bool offBoardTile,
                                                           bool isBoardSetup,
                                                           const PreInit& preInit) {
  return SpawnSpecificTileAt(BoardCoord{row, column}, tileType, defaultColor, offBoardTile,
                             isBoardSetup, preInit);
}

Ref<AbstractTile> Match3BoardRenderer::SpawnSpecificTileByMonolithAt(BoardCoord coord, int tileType,
                                                                     int defaultColor) {
  return PlaceNewTile(coord, SpawnSpecificTile(tileType, defaultColor, false, {}, true), false,
                      false);
}

// Passes on a null from a failed spawn, so the callers can nest the two calls without a test.
Ref<AbstractTile> Match3BoardRenderer::PlaceNewTile(BoardCoord coord, Ref<AbstractTile> tile,
                                                    bool offBoardTile, bool isBoardSetup) {
  if (!tile) return nullptr;
  tile->SetName(coord.ToObjectName(tile->Name()));
  AttachTileToBoardAt(coord, tile, offBoardTile, isBoardSetup);
  return tile;
}

void Match3BoardRenderer::AttachTileToBoardAt(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile,
                                              bool offBoardTile, bool isBoardSetup,
                                              bool resetTilePosition) {
  // In set-up the tile is merely referenced, because InitBoardTiles will attach it properly once
  // the board is full.
  if (isBoardSetup) {
    piece->SetTileRef(tile);
  } else {
    piece->SetTile(tile);
  }
  if (resetTilePosition) piece->ResetTilePosition();
  // Tiles off the board are left for the caller to finish, and set-up tiles for InitBoardTiles.
  if (!offBoardTile && !isBoardSetup) tile->InitAfterAttachedToBoard();
}

void Match3BoardRenderer::AttachTileToBoardAt(BoardCoord coord, Ref<AbstractTile> tile,
                                              bool offBoardTile, bool isBoardSetup,
                                              bool resetTilePosition) {
  // The coordinate must hold a piece, since the other overload uses it without a test.
  AttachTileToBoardAt(gameBoard()->Item(coord), tile, offBoardTile, isBoardSetup,
                      resetTilePosition);
}

void Match3BoardRenderer::ReplaceTileToBoardAt(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile,
                                               bool offBoardTile, bool isBoardSetup,
                                               bool resetTilePosition) {
  // Goes through the position, so the tile lands on the piece the grid holds there now, even if
  // the one passed in has since been replaced.
  AttachTileToBoardAt(piece->BoardPosition, tile, offBoardTile, isBoardSetup, resetTilePosition);
}

void Match3BoardRenderer::ResetNumTiles() {
  for (const auto& prefab : tilesPrefabs) {
    const auto tile = prefab ? prefab->GetComponent<AbstractTile>() : nullptr;
    // This also creates the entries, and so decides which types IncrementTileCounter counts at
    // all.
    if (tile) numSpawnedTiles[tile->tileType] = 0;
  }
}

void Match3BoardRenderer::IncrementTileCounter(int tileType) {
  if (numSpawnedTiles.contains(tileType)) ++numSpawnedTiles[tileType];
}

void Match3BoardRenderer::DecrementTileCounter(int tileType) {
  if (!numSpawnedTiles.contains(tileType)) {
    // An unknown type is reported and left alone; indexing the map would create an entry at -1.
    return Log::Error("Destroying a tile before it has been fully initialized!");
  }
  --numSpawnedTiles[tileType];
}

void Match3BoardRenderer::AddSpawnRule(BoardSpawnRuleType ruleType, Shared<TileSpawnRule> rule) {
  // emplace does not overwrite, so the first rule added for a type stays.
  spawnRules.emplace(ruleType, std::move(rule));
}

Shared<TileSpawnRule> Match3BoardRenderer::GetSpawnRule(BoardSpawnRuleType ruleType) const {
  if (spawnRules.contains(ruleType)) return spawnRules.at(ruleType);
  Log::Warning("Board {} does not have a spawn rule for {}", Name(), EnumName(ruleType));
  return nullptr;
}

// Makes a piece from the template indexed under the class name and puts it in the grid. Its
// neighbours and links are not set here; SetupUpdateNewBoardPiece does that.
Ref<Match3BoardPiece> Match3BoardRenderer::SpawnBoardPiece(int row, int column,
                                                           const Type& pieceClass,
                                                           bool destroyOld) {
  const auto prefab = _piecesDictionary.find(pieceClass.Name());
  if (prefab == _piecesDictionary.end()) {
    Log::Error("Board {} has no template of the class {}", Name(), pieceClass.Name());
    Log::Error("Row {0} col {1}", row, column);
    return nullptr;
  }

  const BoardCoord coord{row, column};
  const auto piece = Instantiate(prefab->second, transform);
  piece->SetName(coord.ToObjectName(piece->Name()));
  piece->SetLocalPosition(CellPosition(coord));
  piece->InitComponent(this);
  // The old piece must be fetched before SetItem puts the new one in its place. Without destroyOld
  // its object stays in the scene, but outside the grid.
  if (const auto old = gameBoard()->Item(coord); old && destroyOld) Destroy(old->sceneObject);
  gameBoard()->SetItem(coord, piece);
  return piece;
}

// Recursion goes one step deep: neighbours are updated with recursive false, otherwise two
// adjacent pieces would call each other for ever.
void Match3BoardRenderer::SetupUpdateNewBoardPiece(Ref<Match3BoardPiece> piece, bool recursive) {
  piece->UpdateNeighbors();
  piece->UpdateLinks(false);
  if (!recursive) return;
  for (const auto& neighbor : piece->neighbors) {
    if (neighbor) SetupUpdateNewBoardPiece(neighbor, false);
  }
}

void Match3BoardRenderer::SpawnDarknessSheetRenderer() {
  DarknessSheetRenderer::SpawnDarknessSheetBackground(transform);
}

void Match3BoardRenderer::LaunchEventBordersNeedRecalculation() {
  OnBordersNeedRecalculation();
  DropTile::RaiseOnDropExitGraphicsNeedRecalculation();
}

// Extends the given bounds and never resets them, so the caller chooses the starting box. Only
// renderers without child objects count.
void Match3BoardRenderer::CalculateRecursiveAABB(Ref<SceneObject> root, Bounds& bounds) {
  for (const auto& renderer : root->GetComponentsInChildren<Renderer>()) {
    if (renderer->transform->ChildCount() == 0) bounds.Encapsulate(renderer->WorldBounds());
  }
}

}  // namespace quillmoor
