/*
 * Builds one playable board in the scene from its BoardInfo and a set of named templates. Build
 * runs the steps in a fixed order: the renderer gets its templates and spawn rules, the cells are
 * made with that renderer, the controllers receive the finished grid, and the goals come last. The
 * steps share _board and _grid, so none of them can run before Build has set _board. A missing
 * required part ends the build with an exception.
 */
#include "game/match3/levels/building/BoardBuilder.h"

#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/BoardInfo.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {
namespace {

TemplateMap Pick(const TemplateMap& templates, const std::vector<std::string>& names) {
  TemplateMap picked;
  for (const std::string& name : names) {
    // Names without a template are skipped here; a cell that can't be built for want of one is
    // reported later, in BuildCells.
    if (const Ref<SceneObject>* found = templates.Find(name)) picked.emplace(name, *found);
  }
  return picked;
}

}  // namespace

BoardBuilder::BoardBuilder(BoardInfo& info, const TemplateMap& templates)
    : _info(info),
      _templates(templates),
      _pieceTemplates(Pick(templates, info.BoardPiecePrefabNames)),
      _tileTemplates(Pick(templates, info.TilePrefabNames)) {}

Ref<SceneObject> BoardBuilder::Build(int index, Ref<Transform> parent) {
  const Ref<SceneObject> object = Utils::GetInstanceForPrefabAsChildOf(
      _templates.GetOr(BoardInfo::BOARD_PREFAB_TOKEN), fmt::format("Board_{}", index + 1), parent);
  _board = object ? object->GetComponent<Board>() : nullptr;
  if (!_board || !_board->boardRenderer())
    throw std::runtime_error("there is no board template with a renderer");

  SetUpRenderer();
  BuildCells();
  BuildControllers();
  LoadWinConditions();
  // Lose conditions are loaded for the first board alone, while every board loads its own win
  // conditions.
  if (index == 0) LoadLoseCondition();
  return object;
}

void BoardBuilder::SetUpRenderer() {
  const auto grid = _board->GetComponent<GameBoard>();
  grid->numColumns = _info.NumCols;
  grid->numRows = _info.NumRows;

  const Ref<Match3BoardRenderer> renderer = _board->boardRenderer();
  renderer->prefabsPieces = _pieceTemplates.Values();
  renderer->tilesPrefabs = _tileTemplates.Values();
  for (int kind = 0; kind < std::ssize(_info.spawnRules); ++kind) {
    // The position in spawnRules is the rule's type: entry 0 gets the enum value 0. Reordering
    // either the list or the enum would assign rules to the wrong type.
    renderer->AddSpawnRule(static_cast<BoardSpawnRuleType>(kind),
                           _info.spawnRules[kind].ToGameObject(_tileTemplates));
  }
}

void BoardBuilder::BuildCells() {
  // The product is taken in 64 bits because two large int sizes could overflow: 50000 by 50000 is
  // 2.5 billion. A list longer than needed passes.
  if (_info.NumRows < 1 || _info.NumCols < 1 ||
      std::ssize(_info.Cells) < std::int64_t{_info.NumRows} * _info.NumCols) {
    throw std::runtime_error(fmt::format("{} cells do not fill {} rows of {}", _info.Cells.size(),
                                         _info.NumRows, _info.NumCols));
  }
  if (_info.hasWallPieces) _board->SetWallPiecesManager(MakeShared<WallPiecesManager>());

  _grid = {_info.NumRows, _info.NumCols, {}};
  for (int row = 0; row < _info.NumRows; ++row) {
    for (int col = 0; col < _info.NumCols; ++col) {
      const CellInfo& cell = _info.CellAt(row, col);
      const Ref<SceneObject> piece =
          cell.ToGameObject(row, col, *_board->boardRenderer(), _pieceTemplates, _tileTemplates);
      if (!piece) {
        throw std::runtime_error(fmt::format("cell [{},{}] needs the templates \"{}\" and \"{}\"",
                                             row, col, cell.BoardPiece.Id, cell.Tile.Id));
      }
      // Cells are added row by row, so [row, col] lies at row * NumCols + col: with 9 columns,
      // [2,3] is entry 21.
      _grid.cells.push_back(piece->GetComponent<Match3BoardPiece>());
      // The board-wide flag is tested again because the walls manager is only set when it is true.
      if (_info.hasWallPieces && cell.boardSeam.hasWallPieces)
        _board->wallPiecesManager()->AddCellToInGameWalls(row, col, cell.boardSeam);
    }
  }
}

void BoardBuilder::BuildControllers() {
  for (const ControllerInfo& controller : _info.Controllers) {
    ControllerBuilder::ToGameObject(controller, Child("Controllers"), _grid, _tileTemplates,
                                    _templates);
    _info.AddControllerReferenceToBoard(controller);
  }
}

void BoardBuilder::LoadWinConditions() {
  const auto root = _board->GetComponentInChildren<MultipleWinConditions>(Inactive::Include);
  if (!root) throw std::runtime_error("the board template has no root goal");
  // Must come before the loop, or the reset would act on the goals just applied.
  root->ResetChildConditions();
  for (const auto& [name, goal] : _info.WinConditions) goal->UpdateWinCondition(*root);
}

void BoardBuilder::LoadLoseCondition() {
  // The child is looked up inside the loop, so a template without it fails only when there is a
  // limit to load.
  for (const auto& [name, limit] : _info.LoseConditions)
    limit->UpdateLoseCondition(*Child("LoseCondition")->sceneObject);
}

// Throws instead of returning null, so callers use the result unchecked.
Ref<Transform> BoardBuilder::Child(std::string_view name) const {
  const Ref<Transform> child = _board->transform->Find(name);
  if (!child) throw std::runtime_error(fmt::format("the board template has no child \"{}\"", name));
  return child;
}

}  // namespace quillmoor
