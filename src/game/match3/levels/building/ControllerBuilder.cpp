/*
 * Keeps a table from controller id to build function and uses it to turn controller records into
 * scene objects. Constructing a ControllerBuilder fills the table, so an id's registration must
 * have run before ToGameObject looks it up. The chosen function receives a ControllerContext,
 * whose helpers copy the template and reach the cells through the bounds-checked CellGrid::At.
 */
#include "game/match3/levels/building/ControllerBuilder.h"

#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/matching/spawning/TileDespawnerBehaviour.h"

namespace quillmoor {
namespace {

using Info = ControllerInfo;

constexpr std::array<std::string_view, 4> kWithoutTemplate{
    Info::CARPET_CONTROLLER, Info::WALL_PIECES_CONTROLLER, Info::MOSS_CONTROLLER,
    Info::LANTERN_DARKNESS_CONTROLLER};

// A static inside a function is made on first use, so registration objects in other source files
// can add to the table whatever the order of static initialisation.
OrderedMap<std::string, ControllerBuilder::Function>& Builders() {
  static OrderedMap<std::string, ControllerBuilder::Function> builders;
  return builders;
}

}  // namespace

Ref<Match3BoardPiece> CellGrid::At(int row, int col) const {
  if (!Contains(row, col))
    throw std::out_of_range(fmt::format("cell [{},{}] is not on the board", row, col));
  // Row-major index: with 9 columns, cell [2,3] is at 2 * 9 + 3 = 21.
  return cells[row * numCols + col];
}

Ref<SceneObject> ControllerContext::InstantiateController() const {
  return Utils::GetInstanceForPrefabAsChildOf(controllerTemplate, info.Id, parent);
}

PieceList ControllerContext::SpawnerPieces() const {
  PieceList pieces;
  for (const CellPos& cell : info.Spawners) pieces.push_back(grid.At(cell.Row, cell.Col));
  return pieces;
}

void ControllerContext::AddDespawners() const {
  for (const CellPos& cell : info.DeSpawners)
    grid.At(cell.Row, cell.Col)->GetOrAddComponent<DropTileDespawnerBehaviour>();
}

ControllerBuilder::ControllerBuilder(std::string_view id, Function build) {
  Builders()[id] = std::move(build);
}

Ref<SceneObject> ControllerBuilder::ToGameObject(const ControllerInfo& info, Ref<Transform> parent,
                                                 const CellGrid& grid,
                                                 const TemplateMap& tileTemplates,
                                                 const TemplateMap& controllerTemplates) {
  const Function* build = Builders().Find(info.Id);
  const Ref<SceneObject> prefab = controllerTemplates.GetOr(info.Id);
  // Ids in kWithoutTemplate go on with a null prefab, so their builders need Create;
  // InstantiateController would give them nothing.
  if (!build || (!prefab && std::ranges::count(kWithoutTemplate, info.Id) == 0)) return nullptr;
  // The context refers to the caller's record, grid and tile templates, so a builder must not keep
  // it beyond the call.
  const Ref<SceneNode> controller = (*build)({info, parent, grid, tileTemplates, prefab});
  return controller ? controller->sceneObject : nullptr;
}

}  // namespace quillmoor
