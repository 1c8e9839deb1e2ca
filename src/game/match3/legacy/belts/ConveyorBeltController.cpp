/*
 * Builds conveyor belts from the level's data and carries their tiles along, one cell per step.
 * The builder hands the belts that pass ReadBelt to a controller, which puts a behaviour on each
 * belt cell and then links the cells. When the prioritized stable board reaches the controller, it
 * runs moveCount steps and reports back through onFinish. A step takes the cells through start,
 * slide, update and end, so that tiles change cells only after the slides are over.
 */
#include "game/match3/legacy/belts/ConveyorBeltController.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/stable/StableBoardPrioritySystem.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/levels/queries/BoardQueries.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/pieces/ConveyorBeltBoardPieceRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

namespace {

using Sense = ConveyorBeltSense;

/// What a sense means: the link that it follows, the sense against it, and its step in the
/// world. Any value that is not a direction means none of them.
struct Way {
  LinkType link;
  Sense opposite;
  Vec3 offset;
};

// The sense's number is the index, so the rows must stand in the order of the enum. A negative
// value turns into a huge index and falls back to the first row, like any other out of range.
const Way& WayOf(Sense sense) {
  static const Way kWays[] = {{LinkType::Count, Sense::None, {0, 0, 0}},
                              {LinkType::Left, Sense::Right, {-1, 0, 0}},
                              {LinkType::Top, Sense::Bottom, {0, 1, 0}},
                              {LinkType::Right, Sense::Left, {1, 0, 0}},
                              {LinkType::Bottom, Sense::Top, {0, -1, 0}}};
  const auto index = static_cast<std::size_t>(sense);
  return index < std::size(kWays) ? kWays[index] : kWays[0];
}

// Contains comes first so that At is not asked about a cell outside the grid. A missing or empty
// cell does not count as on it.
bool OnGrid(const ControllerContext& board, int row, int col) {
  return board.grid.Contains(row, col) && board.grid.At(row, col) &&
         !board.grid.At(row, col)->IsEmpty();
}

/// A belt that leaves the board or names a cell outside itself is left out, with a warning.
std::optional<ConveyorBeltConfiguration> ReadBelt(const ControllerContext& board,
                                                  const ConveyorBeltInfo& belt, int index) {
  ConveyorBeltConfiguration configuration;
  std::set<std::pair<int, int>> cells;
  // The set is filled before any cell is checked, as a cell may name one that comes later in the
  // list. The last cell needs a next one inside the belt too, so a belt closes on itself.
  for (const auto& cell : belt.cells) cells.insert({cell.Row, cell.Col});
  for (const auto& cell : belt.cells) {
    const bool inside = OnGrid(board, cell.Row, cell.Col) &&
                        cells.contains({cell.NextRow, cell.NextCol}) &&
                        cells.contains({cell.PrevRow, cell.PrevCol});
    if (!inside || cell.Sense < static_cast<int>(Sense::None) ||
        cell.Sense > static_cast<int>(Sense::Bottom)) {
      Log::Warning(
          "Conveyor belt {} is left out: its cell [{},{}] is off the board or off the belt", index,
          cell.Row, cell.Col);
      return std::nullopt;
    }
    configuration.cells.push_back({cell.Row, cell.Col, cell.NextRow, cell.NextCol, cell.PrevRow,
                                   cell.PrevCol, cell.Sense, cell.IsTeleport});
  }
  // A belt listed without cells is dropped too, but without a warning.
  if (configuration.cells.empty()) return std::nullopt;
  return configuration;
}

const ControllerBuilder kBelts(ControllerInfo::PANEL_CONVEYORBELT_TOKEN,
                               [](const ControllerContext& board) -> Ref<SceneNode> {
                                 std::vector<ConveyorBeltConfiguration> belts;
                                 int index = 0;
                                 for (const auto& belt : board.info.ConveyorBelts) {
                                   // The index goes up for belts that are left out as well, so the
                                   // number in a warning matches the position in the level's data,
                                   // counted from 0.
                                   if (auto read = ReadBelt(board, belt, index++))
                                     belts.push_back(std::move(*read));
                                 }
                                 // Without a usable belt no controller is created at all.
                                 if (belts.empty()) return nullptr;
                                 const auto controller =
                                     board.Instantiate<ConveyorBeltController>();
                                 // InitConveyors builds its lines from this list, so it must be
                                 // filled before InitComponent runs.
                                 controller->conveyorBeltsData = std::move(belts);
                                 return controller;
                               });

Ref<Match3Logic> Logic() {
  const auto manager = Match3Manager::Instance();
  return manager ? manager->logic : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(ConveyorBeltController) {
  ENGINE_FIELDS(rendererPrefab, beltMoveAudio, moveCount, isPendingToMove);
}

ENGINE_DESCRIBE(ConveyorBeltBehavior) { ENGINE_FIELDS(timeToMove); }

// Directions.

LinkType ConveyorBeltController::GetLinkBySense(Sense sense) { return WayOf(sense).link; }

ConveyorBeltSense ConveyorBeltController::GetOppositeSense(Sense sense) {
  return WayOf(sense).opposite;
}

// Left turns into Right and gives the right link. None stays None and gives LinkType::Count, for
// which LinkBySense returns null.
LinkType ConveyorBeltController::GetOppositeLinkBySense(Sense sense) {
  return GetLinkBySense(GetOppositeSense(sense));
}

Vec3 ConveyorBeltController::GetOffsetBySense(Sense sense) { return WayOf(sense).offset; }

Ref<Match3BoardPiece> ConveyorBeltController::LinkBySense(Ref<Match3BoardPiece> piece,
                                                          Sense sense) {
  const LinkType link = GetLinkBySense(sense);
  if (!piece || link == LinkType::Count) return nullptr;
  return piece->GetLink(link);
}

// The controller.

void ConveyorBeltController::InitComponent() {
  // The flag goes up only after the manager and the logic have been found, so a call that came too
  // early can be repeated, while a second successful one cannot register twice.
  if (_registered) return;
  const auto manager = Match3Manager::Instance();
  const auto logic = Logic();
  if (!manager || !logic) return;
  Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
  const EventPriority priority = StableBoardPrioritySystem::OfTheLevel(StaticType().Name());
  logic->AddToPrioritizedStableBoard(priority, {this, &Self::Match3Logic_OnStableBoard});
  _registered = true;
  Match3Logic::OnWinGameImmediate.Add(this, &Self::HandleOnFinished);
  Match3Logic::OnLoseGameImmediate.Add(this, &Self::HandleOnFinished);
  InitConveyors();
}

void ConveyorBeltController::OnDestroy() {
  RemoveAll(this, Match3TurnDirector::OnNewMove, Match3Logic::OnWinGameImmediate,
            Match3Logic::OnLoseGameImmediate);
  // The logic may be gone by now, and the handler is there to remove only if InitComponent got
  // that far.
  if (const auto logic = Logic(); logic && _registered)
    logic->RemoveFromPrioritizedStableBoard({this, &Self::Match3Logic_OnStableBoard});
}

void ConveyorBeltController::InitConveyors() {
  if (_conveyorsInitialized) return;
  const auto owner = GetComponentInParent<Board>(Inactive::Include);
  const auto renderer = owner ? owner->boardRenderer() : nullptr;
  const auto board = renderer ? renderer->gameBoard() : nullptr;
  for (const auto& belt : conveyorBeltsData) {
    ConveyorLine line;
    for (const auto& cell : belt.cells) {
      const auto piece = board ? board->Item(cell.Row, cell.Col) : nullptr;
      // A cell without a piece is passed over, and the rest of the belt is still built.
      if (!piece) continue;
      const auto behaviour = piece->sceneObject->AddComponent<ConveyorBeltBehavior>();
      behaviour->InitComponent(cell);
      line.behaviors.push_back(behaviour);
    }
    // A second loop, because InitRenderer looks for the behaviours of the next and previous cells,
    // and those must all have been added by then.
    for (const auto& behaviour : line.behaviors) behaviour->InitRenderer(rendererPrefab);
    _conveyorLines.push_back(std::move(line));
  }
  _conveyorsInitialized = true;
}

void ConveyorBeltController::Match3Logic_OnStableBoard(Action<> onFinish) {
  // With nothing to move, or with a run already under way, the turn is handed on at once. Each
  // path has to lead to onFinish, as the caller learns in no other way that this step is over.
  if (isPendingToMove || moveCount <= 0 || _isFinished) {
    onFinish();
    return;
  }
  isPendingToMove = true;
  // Fixed for this run. If 2 moves are owed and 1 more is added while the belt runs, taking 2 from
  // 3 leaves 1 for the next stable board.
  const int steps = moveCount;
  StartRoutine(WaitForStableBoardndMove(steps, Bind(this, [this, steps, onFinish] {
                                          isPendingToMove = false;
                                          moveCount -= steps;
                                          onFinish();
                                        })));
}

Routine ConveyorBeltController::WaitForStableBoardndMove(int steps, Action<> done) {
  const auto shuffling = [] {
    const auto shuffle = Match3Manager::Instance()->boardShuffleController;
    return shuffle && shuffle->isBoardReshuffling;
  };
  while (!Logic()->IsBoardStable() || shuffling()) co_await NextFrame();
  // Asked again because the level may have been won or lost during the wait. Even then done must
  // be called, or isPendingToMove would stay up and block later runs.
  if (_isFinished) {
    done();
    co_return;
  }
  // The board counts as unstable and input stays locked until the last step is over. The new check
  // is asked for after that, so that it sees the tiles in their final cells.
  Logic()->SetIsBoardStable(false);
  BoardQueries::LockInput(false);
  for (int step = 0; step < steps; ++step) co_await MoveTiles();
  BoardQueries::UnlockInput(false);
  Logic()->TryCheckStableBoard();
  done();
}

Routine ConveyorBeltController::MoveTiles() {
  // Filled completely before a slide starts, because a cell without a tile reports back at once.
  // It is shared with the callbacks, which may still be called after this routine has been
  // stopped.
  auto pending = std::make_shared<std::vector<Ref<ConveyorBeltBehavior>>>();
  for (const auto& line : _conveyorLines) {
    for (const auto& behaviour : line.behaviors) pending->push_back(behaviour);
  }
  if (!beltMoveAudio.empty()) AudioManager::Play(beltMoveAudio);
  for (const auto& line : _conveyorLines) {
    // The whole line takes hold of its tiles and reserves its targets before its first slide,
    // which relies on the cached tile.
    for (const auto& behaviour : line.behaviors) behaviour->MoveTileStart();
    for (const auto& behaviour : line.behaviors) {
      Ref<ConveyorBeltBehavior> finished = behaviour;
      behaviour->MoveTileDoMove([pending, finished] { std::erase(*pending, finished); });
    }
  }
  // A slide whose tile is destroyed on the way has nothing left to wait for.
  while (!pending->empty()) {
    std::erase_if(*pending, [](const auto& behaviour) { return !behaviour; });
    if (pending->empty()) break;
    co_await NextFrame();
  }
  // References move once every slide has ended. Each cell passes on its cached tile and not what
  // its piece holds by then, so the order within a line does not matter: a loop of three cells
  // with tiles 1, 2, 3 ends as 3, 1, 2.
  for (const auto& line : _conveyorLines) {
    for (const auto& behaviour : line.behaviors) {
      if (behaviour) behaviour->MoveTileUpdateRef();
    }
    for (const auto& behaviour : line.behaviors) {
      if (behaviour) behaviour->MoveTileEnd();
    }
  }
}

// A belt's cell.

Ref<ConveyorBeltBehavior> ConveyorBeltBehavior::At(Ref<Match3BoardPiece> from, int row, int col) {
  // Gives null for a missing piece or board, a cell with no piece, and a piece that is not part of
  // a belt.
  const auto board = from ? from->Board : nullptr;
  const auto piece = board ? board->Item(row, col) : nullptr;
  return piece ? piece->GetComponent<ConveyorBeltBehavior>() : nullptr;
}

Vec3 ConveyorBeltBehavior::BoardToWorld(Vec3 local) const {
  const auto parent = _ownerPiece ? _ownerPiece->transform->Parent() : nullptr;
  // Without a parent the local position is taken as the world position.
  return parent ? parent->TransformPoint(local) : local;
}

void ConveyorBeltBehavior::InitComponent(const ConveyorBeltCellConfiguration& record) {
  _config = record;
  _ownerPiece = GetComponent<Match3BoardPiece>();
  // The board's piece at the recorded cell becomes the owner. It may be null, which is why later
  // steps test it.
  if (_ownerPiece && _ownerPiece->Board)
    _ownerPiece = _ownerPiece->Board->Item(record.Row, record.Col);
  _isTeleport = record.IsTeleport;
  Match3Logic::OnWinGameImmediate.Add(this, &Self::HandleOnFinished);
  Match3Logic::OnLoseGameImmediate.Add(this, &Self::HandleOnFinished);
}

void ConveyorBeltBehavior::OnDestroy() {
  RemoveAll(this, Match3Logic::OnWinGameImmediate, Match3Logic::OnLoseGameImmediate);
}

void ConveyorBeltBehavior::HandleOnFinished() {
  // The end of the level can come in the middle of a slide, and the tile must not stay marked as
  // moving.
  if (_cachedTile) _cachedTile->SetIsMoving(false);
}

void ConveyorBeltBehavior::InitRenderer(Ref<ConveyorBeltBoardPieceRenderer> rendererPrefab) {
  using Controller = ConveyorBeltController;
  _nextBeltBehavior = At(_ownerPiece, _config.NextRow, _config.NextCol);
  _prevBeltBehavior = At(_ownerPiece, _config.PrevRow, _config.PrevCol);
  if (_isTeleport && _nextBeltBehavior && _ownerPiece) {
    const Sense own = sense();
    const auto next = _nextBeltBehavior;
    // The side on which a tile leaves a teleport. Without a linked cell ahead it goes straight on:
    // sense Right gives an offset of (1,0,0), one unit to the right of the cell. With a linked
    // cell ahead it leaves against the sense of the next cell: if that is Bottom, the exit is Top
    // and the offset (0,1,0).
    const Sense exit = Controller::LinkBySense(_ownerPiece, own)
                           ? Controller::GetOppositeSense(next->sense())
                           : own;
    _teleportSourcePosition = _ownerPiece->LocalPosition() + Controller::GetOffsetBySense(exit);
    // The side on which it comes in. With sense Right and no linked cell to the left of the
    // target, this cell's own sense is used, and its opposite puts the start at (-1,0,0) from the
    // target. If there is a linked cell, the target's sense is used: Bottom makes the tile start
    // one unit above and slide down.
    const auto& entry =
        Controller::LinkBySense(next->boardPiece(), Controller::GetOppositeSense(own))
            ? next->config()
            : _config;
    _teleportDestinationPosition =
        next->boardPiece()->LocalPosition() +
        Controller::GetOffsetBySense(Controller::GetOppositeSense(static_cast<Sense>(entry.Sense)));
  }
  CreateRenderer(rendererPrefab);
}

void ConveyorBeltBehavior::CreateRenderer(Ref<ConveyorBeltBoardPieceRenderer> rendererPrefab) {
  // The renderer is created once, and later calls just refresh it. Without a prefab the belt still
  // works but has no graphics.
  if (!_pieceRenderer && rendererPrefab) {
    _pieceRenderer = Instantiate(rendererPrefab, transform);
    if (_ownerPiece)
      _pieceRenderer->sceneObject->SetLayerRecursively(_ownerPiece->sceneObject->Layer());
    _pieceRenderer->transform->SetLocalPosition({0, 0, 0});
  }
  UpdateGraphics();
}

void ConveyorBeltBehavior::UpdateGraphics() {
  if (!_pieceRenderer) return;
  _pieceRenderer->InitComponent();
  _pieceRenderer->UpdateRenderer(this);
}

void ConveyorBeltBehavior::MoveTileStart() {
  // Cleared first, so that a cell with no next one does not carry a tile from an earlier step into
  // the calls that follow.
  _cachedTile = nullptr;
  if (!_nextBeltBehavior || !_ownerPiece) return;
  _cachedTile = _ownerPiece->Tile();
  if (_cachedTile) {
    _cachedTile->SetIsMoving(true);
    // Gravity must not act on the tile while it slides; MoveTileEnd turns it on again.
    if (_cachedTile->gravity) _cachedTile->gravity->SetAffectedByGravity(false);
  }
  // The target is reserved even when no tile is coming, and MoveTileEnd gives it back under the
  // same key.
  _nextBeltBehavior->boardPiece()->ReservePiece(this, _cachedTile);
}

void ConveyorBeltBehavior::MoveTileDoMove(Action<> onFinish) {
  const auto tile = _cachedTile;
  if (!tile || !_nextBeltBehavior) {
    onFinish();
    return;
  }
  const auto target = _nextBeltBehavior->boardPiece()->transform->Position();
  // The slide covers x and y only; the tile keeps its own depth.
  const float depth = tile->transform->Position().z;
  auto finish = std::make_shared<Action<>>(std::move(onFinish));
  // The action is emptied before it is called, so a repeated call does nothing and the step is
  // reported once.
  const auto once = [finish] {
    if (*finish) std::exchange(*finish, nullptr)();
  };
  if (_isTeleport) {
    Ref<SceneObject> copy;
    if (const auto model = tile->tileModelTransform) {
      // A copy of the model slides out at the source while the tile itself jumps to the far side
      // and slides in, so one tile is seen in two places. A tile without a model just slides in.
      copy = Instantiate(model->sceneObject, Match3Manager::Instance()->fxPool);
      copy->SetLayerRecursively(tile->sceneObject->Layer());
      copy->transform->SetPosition(model->Position());
      copy->transform->SetLocalScale(model->LossyScale());
      const Vec3 out = BoardToWorld(_teleportSourcePosition);
      tween::Move(copy, {out.x, out.y, model->Position().z}, timeToMove);
    }
    const Vec3 in = BoardToWorld(_teleportDestinationPosition);
    tile->transform->SetPosition({in.x, in.y, depth});
    tween::Move(tile, {target.x, target.y, depth}, timeToMove).OnKill([copy, once] {
      // The copy goes when the tile's own slide ends; both were given the same duration.
      if (copy) Destroy(copy);
      once();
    });
    return;
  }
  tween::Move(tile, {target.x, target.y, depth}, timeToMove).OnKill(once);
}

void ConveyorBeltBehavior::MoveTileUpdateRef() {
  if (!_nextBeltBehavior) return;
  const auto next = _nextBeltBehavior->boardPiece();
  if (_cachedTile) _cachedTile->SetBoardPiece(next);
  // An empty cell is passed on as well. If null were not written, the next cell would keep a
  // reference to the tile that has just left it.
  next->SetTileRef(_cachedTile);
}

void ConveyorBeltBehavior::MoveTileEnd() {
  if (!_nextBeltBehavior) return;
  // A tile destroyed during the slide tests false here, but the reservation below is given up in
  // either case.
  if (_cachedTile) {
    _cachedTile->SetIsMoving(false);
    if (_cachedTile->gravity) _cachedTile->gravity->SetAffectedByGravity(true);
  }
  _nextBeltBehavior->boardPiece()->UnreservePiece(this);
  _cachedTile = nullptr;
}

}  // namespace quillmoor
