#pragma once

#include "game/match3/levels/building/ControllerBuilder.h"

namespace quillmoor {

struct BoardInfo;

/// Turns one board of a level document into its objects.
class BoardBuilder {
 public:
  BoardBuilder(BoardInfo& info, const TemplateMap& templates);

  /// Throws, saying why, when the board cannot be built.
  Ref<SceneObject> Build(int index, Ref<Transform> parent);

 private:
  void SetUpRenderer();
  void BuildCells();
  void BuildControllers();
  void LoadWinConditions();
  void LoadLoseCondition();
  Ref<Transform> Child(std::string_view name) const;

  BoardInfo& _info;
  const TemplateMap& _templates;
  TemplateMap _pieceTemplates;
  TemplateMap _tileTemplates;
  Ref<Board> _board;
  CellGrid _grid;
};

}  // namespace quillmoor
