/*
 * Picks one tile at random from the board and stores its cell for the rest of the script. The
 * whole search runs in one call on entry: candidates come from GetTiles, then from the level's
 * collect goals, and last from a search for type 0 of no set colour, each source being tried only
 * when the one before gave nothing. Search marks the chosen tile and remembers it in cachedTile,
 * which the finish reads to schedule the mark's removal, so the search must come first. The action
 * for several descriptions replaces only the first source and the objectives.
 */
#include "game/match3/characters/actions/tiles/FindTileActions.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/matching/moves/PossibleMatch.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ObjectiveTileData.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {
namespace {

// Only the type and the colour change; the model's filters for blocked tiles, empty ones and
// triggers carry over, so a fallback search is as strict as the first one.
TileSpawnInfo PlainLike(const TileSpawnInfo& model, int type, bool byColor, int color) {
  return TileSpawnInfo(type, byColor, color, model.excludeBlocked, model.excludeEmpty,
                       model.findTriggersIfColor);
}

/// A zone's corners; a document without one gives -1.
const StoredSettings<BoardZone> kZoneSettings{{"rangeOriginRow", &BoardZone::rangeOriginRow, -1},
                                              {"rangeOriginCol", &BoardZone::rangeOriginCol, -1},
                                              {"rangeEndRow", &BoardZone::rangeEndRow, -1},
                                              {"rangeEndCol", &BoardZone::rangeEndCol, -1}};

}  // namespace

ENGINE_DESCRIBE(FindTileActionData) {
  ENGINE_FIELDS(tileInfo, excludeZones, number, priorizePossibleMatches,
                findTileTypeByWinConditionIfNotExist, findNormalTilesIfNotExist);
}
ENGINE_DESCRIBE(FindTileAction) {}
ENGINE_DESCRIBE(FindMultiTilesActionData) { ENGINE_FIELDS(tilesInfo, excludeTilesInfo); }
ENGINE_DESCRIBE(FindMultiTilesAction) {}

// Records.

void FindTileActionData::WriteZones(Json& json) const {
  // The default zone goes into the record itself as well as into the document, so once an empty
  // record has been saved, its own searches leave out row 0, columns 0 to 8, too.
  auto& zones = const_cast<std::vector<BoardZone>&>(excludeZones);
  if (zones.empty()) zones = {BoardZone{0, 0, 0, 8}};
  Json list = Json::Array();
  for (const BoardZone& zone : zones) list.Push(kZoneSettings.Write(Json::Object(), zone));
  json.Set("excludeZones", std::move(list));
}

const StoredSettings<FindTileActionData> FindTileActionData::kSettings{
    {"number", &Self::number, 1},
    {"priorizePossibleMatches", &Self::priorizePossibleMatches, true},
    {"findTileTypeByWinConditionIfNotExist", &Self::findTileTypeByWinConditionIfNotExist, true},
    {"findNormalTilesIfNotExist", &Self::findNormalTilesIfNotExist, true}};

Json FindTileActionData::Serialize() const {
  Json json = Base::Serialize();
  // The description and the zones are structures outside kSettings, so they are written and read
  // by hand under matching keys.
  json.Set("tileInfo", tileInfo.Serialize());
  WriteZones(json);
  return json;
}

void FindTileActionData::Deserialize(const Json& jsonData) {
  Base::Deserialize(jsonData);
  tileInfo = TileSpawnInfo::Required(jsonData, "tileInfo", "A tile search");
  // Zones are appended one by one below, so the list is emptied first. A missing key, or one that
  // is not an array, leaves no zones.
  excludeZones.clear();
  if (const Json* zones = jsonData.Find("excludeZones"); zones && zones->IsArray()) {
    for (const Json& zone : zones->Items()) kZoneSettings.Read(zone, excludeZones.emplace_back());
  }
}

Json FindMultiTilesActionData::Serialize() const {
  // The single description is stored as well, because the fallback searches still take their
  // filters from tileInfo.
  Json json = FindTileActionData::Serialize();
  Json described = Json::Array(), excluded = Json::Array();
  for (const TileSpawnInfo& info : tilesInfo) described.Push(info.Serialize());
  for (const TileSpawnInfo& info : excludeTilesInfo) excluded.Push(info.Serialize());
  return json.Set("tilesInfo", std::move(described)).Set("excludeTilesInfo", std::move(excluded));
}

void FindMultiTilesActionData::Deserialize(const Json& jsonData) {
  FindTileActionData::Deserialize(jsonData);
  // Both lists are emptied first, so that nothing from an earlier read remains.
  tilesInfo.clear();
  excludeTilesInfo.clear();
  TileSpawnInfo::DeserializeToList(jsonData, "tilesInfo", tilesInfo);
  TileSpawnInfo::DeserializeToList(jsonData, "excludeTilesInfo", excludeTilesInfo);
}

// The search.

void FindTileAction::InitData() {
  AbstractAction::InitData();
  // A helper that is already on the object is kept with its objectives. GetObjectiveTiles is
  // virtual, so the action for several descriptions hands over one objective for each of them.
  if (!GetComponent<ObjectiveHelper>())
    sceneObject->AddComponent<ObjectiveHelper>()->SetObjetive(GetObjectiveTiles());
}

std::vector<ObjectiveTileData> FindTileAction::GetObjectiveTiles() {
  return {ObjectiveTileData(Data().tileInfo.tileType, Data().tileInfo.tileColor, 1)};
}

TileList FindTileAction::GetTiles() {
  return KelvaneUtils::GetTilesOnBoard(Data().tileInfo, Data().excludeZones);
}

void FindTileAction::OnEnter() {
  AbstractAction::OnEnter();
  Search();
  RaiseOnFinishAction();
}

// Keeps the tiles that take part in a possible move. The list comes back unchanged when the
// preference is off, when there is no manager or finder, or when no tile is part of a move.
TileList FindTileAction::Narrowed(TileList tiles) const {
  if (tiles.empty() || !Data().priorizePossibleMatches || !Match3Manager::IsInstanceValid())
    return tiles;
  const auto finder = Match3Manager::Instance()->matchesController;
  if (!finder) return tiles;
  PossibleMatchList moves;
  finder->FindPossibleMatches(moves, true);
  TileList narrowed;
  for (const PossibleMatch& move : moves) {
    // Each match is moved out of the list, so a tile shared by several moves is taken once. Going
    // backwards keeps the iterator valid after erase. With tiles A, B, C and the moves {A, C} and
    // {B, C}, the first move takes C and then A, the second takes only B, and the result is C, A,
    // B.
    for (auto at = tiles.end(); at != tiles.begin();) {
      --at;
      if (std::ranges::count(move.matcheableTiles, *at) == 0) continue;
      narrowed.push_back(*at);
      at = tiles.erase(at);
    }
  }
  return narrowed.empty() ? tiles : narrowed;  // Nothing was taken out of an unnarrowed list.
}

TileList FindTileAction::GoalTiles() {
  if (!Match3Manager::IsInstanceValid()) return {};
  const auto goals = Match3Manager::Instance()->WinConditions().As<MultipleWinConditions>();
  if (!goals) return {};
  for (const auto& goal : goals->winConditionsList) {
    const auto collect = goal.As<WinCollectTiles>();
    if (!collect) continue;
    // The first entry with tiles on the board wins, in the order of the goals; later entries are
    // not mixed in.
    for (const auto& entry : collect->destroyTiles) {
      const TileList found = KelvaneUtils::GetTilesOnBoard(
          PlainLike(Data().tileInfo, entry->tileType, entry->isByColor, entry->tileColor),
          Data().excludeZones);
      if (!found.empty()) return Narrowed(found);
    }
  }
  return {};
}

void FindTileAction::Search() {
  const std::string& key = Data().keyForManageData;
  // Without a key of its own the record's result goes under boardPieceKey.
  const std::string result = key.empty() ? boardPieceKey : key;
  SetTemporalData(key, Value());
  cachedTile = nullptr;
  TileList candidates = Narrowed(GetTiles());
  if (candidates.empty()) candidates = GoalTiles();
  if (candidates.empty()) {
    candidates = Narrowed(KelvaneUtils::GetTilesOnBoard(PlainLike(Data().tileInfo, 0, false, 0),
                                                        Data().excludeZones));
  }
  candidates = KelvaneUtils::ShuffleList(candidates);
  if (candidates.empty()) {
    // A cell of (-1, -1) stands for no result, so later steps still find a value.
    SetTemporalData(result, Vec2(-1, -1));
    return;
  }
  const auto chosen = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  // A tile that was marked before stays a valid choice but is not cached, so the finish removes
  // only a mark that this search has set.
  if (!chosen->cantBeTarget()) {
    chosen->SetCantBeTarget(true);
    cachedTile = chosen;
  }
  const auto piece = chosen->BoardPiece();
  // The column is x and the row is y: row 2, column 5 is stored as (5, 2).
  SetTemporalData(result,
                  piece ? Vec2(piece->BoardPosition.col, piece->BoardPosition.row) : Vec2(-1, -1));
}

void FindTileAction::RaiseOnFinishAction() {
  // Scheduled before the base call, which lets the script go on. The tile is passed by value, so a
  // later search that resets cachedTile does not affect the routine.
  if (cachedTile) StartRoutine(ClearMarkAtEndOfFrame(cachedTile));
  AbstractAction::RaiseOnFinishAction();
}

Routine FindTileAction::ClearMarkAtEndOfFrame(Ref<AbstractTile> tile) {
  co_await EndOfFrame();
  // The tile may have gone by the end of the frame, so the reference is tested again.
  if (tile && tile->cantBeTarget()) tile->SetCantBeTarget(false);
}

void FindTileAction::DestroyComponent() {
  AbstractAction::DestroyComponent();
  StopAllRoutines();
}

// Several descriptions.

std::vector<ObjectiveTileData> FindMultiTilesAction::GetObjectiveTiles() {
  std::vector<ObjectiveTileData> goals;
  for (const TileSpawnInfo& info : Data().tilesInfo)
    goals.emplace_back(info.tileType, info.tileColor, 1);
  return goals;
}

TileList FindMultiTilesAction::GetTiles() {
  const auto& record = Data();
  TileList tiles;
  for (const TileSpawnInfo& info : record.tilesInfo) {
    for (const auto& tile :
         KelvaneUtils::GetTilesOnBoard(info, record.excludeTilesInfo, record.excludeZones)) {
      // A tile that fits two descriptions is listed once; listed twice, it would have a double
      // chance of being drawn.
      if (std::ranges::count(tiles, tile) == 0) tiles.push_back(tile);
    }
  }
  return tiles;
}

}  // namespace quillmoor
