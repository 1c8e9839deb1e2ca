#pragma once

#include "game/match3/levels/document/ControllerInfo.h"

namespace quillmoor {

/// The cells of a board that is being built.
struct CellGrid {
  int numRows = 0;
  int numCols = 0;
  PieceList cells;  ///< Row by row.

  bool Contains(int row, int col) const {
    return row >= 0 && row < numRows && col >= 0 && col < numCols;
  }
  /// A cell outside the board throws, which fails the level's build.
  Ref<Match3BoardPiece> At(int row, int col) const;
};

/// What a builder makes its controller from.
struct ControllerContext {
  const ControllerInfo& info;
  Ref<Transform> parent;
  const CellGrid& grid;
  const TemplateMap& tileTemplates;
  Ref<SceneObject> controllerTemplate;

  /// A copy of the controller's template, named by its id.
  Ref<SceneObject> InstantiateController() const;
  template <class Controller>
  Ref<Controller> Instantiate() const {
    return InstantiateController()->GetComponent<Controller>();
  }
  /// For a controller without a template: an object named after its class.
  template <class Controller>
  Ref<Controller> Create() const {
    return SceneObject::Create(Controller::StaticType().Name(), parent)
        ->template AddComponent<Controller>();
  }

  /// Obstacles whose origin is not on the board are left out.
  bool IsOnBoard(const ObstacleArea& area) const {
    return grid.Contains(area.rowOrigin, area.columnOrigin);
  }
  /// The pieces of the "Spawners" cells.
  PieceList SpawnerPieces() const;
  /// "SpawnRule", made ready to use.
  Shared<TileSpawnRule> SpawnRule() const { return info.SpawnRule.ToGameObject(tileTemplates); }
  /// Makes the "DeSpawners" cells exits for drop items.
  void AddDespawners() const;
};

/// Turns the controller records of one id into controllers. A mechanic joins from its own file:
///
///     const ControllerBuilder kMoss(ControllerInfo::MOSS_CONTROLLER, [](const ControllerContext&
///     board) {
///       return board.Create<MossController>();
///     });
///
/// A function with several returns says `-> Ref<SceneNode>`, and gives nothing to build nothing.
class ControllerBuilder {
 public:
  using Function = std::function<Ref<SceneNode>(const ControllerContext&)>;

  ControllerBuilder(std::string_view id, Function build);

  /// The record's controller object; nothing for an unknown id or a missing template.
  static Ref<SceneObject> ToGameObject(const ControllerInfo& info, Ref<Transform> parent,
                                       const CellGrid& grid, const TemplateMap& tileTemplates,
                                       const TemplateMap& controllerTemplates);
};

}  // namespace quillmoor
