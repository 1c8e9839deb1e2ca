/*
 * Shrinks and regrows the board from its four sides, and lets a sequence of steps do so as moves
 * are made. The base class counts in sensesReduction how many lines each side has lost, and
 * derives from that both the current size and the next line to take or give back. The turning
 * controller hears from its moves listener when a step is due, applies it to every listed side,
 * moves the sequence on, and then gives the listener and the renderer their new numbers.
 */
#include "game/match3/legacy/turning/BoardModificatorController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/stable/StableBoardPrioritySystem.h"
#include "game/match3/legacy/turning/TurnBoardModificatorRenderer.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/matching/MovesListener.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {

namespace {

using Sense = BoardModificatorSense;
using Change = BoardModificatorAction;

constexpr std::array kSenses{Sense::TOP, Sense::RIGHT, Sense::BOTTOM, Sense::LEFT};

const ControllerBuilder kTurningBoard(ControllerInfo::TURNBOARDMODIFICATOR_TOKEN,
                                      [](const ControllerContext& board) {
                                        const auto turning =
                                            board.Instantiate<TurnBoardModificatorController>();
                                        turning->compactorSequence = board.info.compactorSequence;
                                        turning->minRowsInBoard = board.info.minRowsInBoard;
                                        turning->minColsInBoard = board.info.minColsInBoard;
                                        turning->loopSequence = board.info.loopSequence;
                                        return turning;
                                      });

}  // namespace

ENGINE_DESCRIBE(BoardModificatorController) { ENGINE_FIELDS(minRowsInBoard, minColsInBoard); }

ENGINE_DESCRIBE(TurnBoardModificatorController) {
  ENGINE_FIELDS(loopSequence, compactorSequence, sequenceIndex, movesListener, controllerRenderer);
}

// Shrinking and growing.

void BoardModificatorController::InitComponent() {
  for (const Sense sense : kSenses) sensesReduction[sense] = 0;
}

Ref<GameBoard> BoardModificatorController::Board() const {
  return Match3Manager::Instance()->gameBoard();
}

int BoardModificatorController::Taken(Sense sense) const {
  const auto found = sensesReduction.find(sense);
  return found == sensesReduction.end() ? 0 : found->second;
}

// The board's numRows stays the full height, and the taken lines are subtracted: 9 rows with 1
// gone from the top and 2 from the bottom leave 6.
int BoardModificatorController::CurrentRows() const {
  const auto board = Board();
  return (board ? board->numRows : 0) - Taken(Sense::TOP) - Taken(Sense::BOTTOM);
}

int BoardModificatorController::CurrentCols() const {
  const auto board = Board();
  return (board ? board->numColumns : 0) - Taken(Sense::LEFT) - Taken(Sense::RIGHT);
}

bool BoardModificatorController::ModifyBoard(Change action, Sense sense) {
  bool modified = false;
  if (action == Change::COMPACT)
    modified = CompactBoard(sense);
  else if (action == Change::EXPAND)
    modified = ExpandBoard(sense);
  // Raised only when a line really went or came back, not for a refused change.
  if (modified) OnBoardModified(action, sense);
  return modified;
}

bool BoardModificatorController::CanModifyBoard(Change action, Sense sense) const {
  if (action == Change::COMPACT) return CanCompactBoard(sense);
  if (action == Change::EXPAND) return CanExpandBoard(sense);
  return false;
}

bool BoardModificatorController::CanCompactBoard(Sense sense) const {
  const bool rows = sense == Sense::TOP || sense == Sense::BOTTOM;
  return rows ? CanCompactRow() : CanCompactCol();
}

bool BoardModificatorController::CanExpandBoard(Sense sense) const {
  const auto board = Board();
  if (!board) return false;
  const bool rows = sense == Sense::TOP || sense == Sense::BOTTOM;
  return rows ? board->numRows >= CurrentRows() + 1 : board->numColumns >= CurrentCols() + 1;
}

// Takes the outermost line still there. With 9 rows and 2 already gone from a side, the top takes
// row 2, as 0 and 1 are gone, and the bottom takes 9 - 1 - 2 = 6.
bool BoardModificatorController::CompactBoard(Sense sense) {
  const auto board = Board();
  if (!board || !CanCompactBoard(sense)) return false;
  bool had = false;
  switch (sense) {
    case Sense::TOP:
      had = board->CompactRow(Taken(sense));
      break;
    case Sense::BOTTOM:
      had = board->CompactRow(board->numRows - 1 - Taken(sense));
      break;
    case Sense::LEFT:
      had = board->CompactColumn(Taken(sense));
      break;
    case Sense::RIGHT:
      had = board->CompactColumn(board->numColumns - 1 - Taken(sense));
      break;
  }
  // Counted only when the board reports success; otherwise the later indices would point one line
  // too far in.
  if (had) ++sensesReduction[sense];
  return had;
}

// Gives back the line taken last, so the sides reopen from the inside out. With 9 rows and 2 gone
// from a side, the top returns row 1 and the bottom row 9 - 2 = 7.
bool BoardModificatorController::ExpandBoard(Sense sense) {
  const auto board = Board();
  if (!board || !CanExpandBoard(sense)) return false;
  bool had = false;
  switch (sense) {
    case Sense::TOP:
      had = board->ExpandRow(Taken(sense) - 1);
      break;
    case Sense::BOTTOM:
      had = board->ExpandRow(board->numRows - Taken(sense));
      break;
    case Sense::LEFT:
      had = board->ExpandColumn(Taken(sense) - 1);
      break;
    case Sense::RIGHT:
      had = board->ExpandColumn(board->numColumns - Taken(sense));
      break;
  }
  if (had) --sensesReduction[sense];
  return had;
}

// The turning board.

void TurnBoardModificatorController::InitComponent() {
  // A second call must do nothing: it would set the reductions back to zero on a board already
  // shrunk and subscribe to new moves again.
  if (std::exchange(_initialized, true)) return;
  BoardModificatorController::InitComponent();
  const EventPriority priority = StableBoardPrioritySystem::OfTheLevel(StaticType().Name());
  movesListener = GetComponent<MovesListener>();
  if (!movesListener) movesListener = sceneObject->AddComponent<MovesListener>();
  movesListener->Init(priority, 1, true);
  movesListener->OnStableBoardMovesCompleted =
      Bind(this, [this](Action<> onFinish) { HandleOnStableBoardMovesCompleted(onFinish); });
  movesListener->OnNewMove.Add(this, [this] { UpdateRenderer(false); });
  SetCurrentMovesListener();
  controllerRenderer = FindComponent<TurnBoardModificatorRenderer>();
  if (controllerRenderer) {
    controllerRenderer->Init(minRowsInBoard, CurrentRows(),
                             static_cast<int>(compactorSequence.size()),
                             Bind(this, [this] { UpdateRenderer(false); }));
  }
}

void TurnBoardModificatorController::OnDestroy() {
  if (movesListener) movesListener->OnNewMove.RemoveAll(this);
}

void TurnBoardModificatorController::AddMoves(int moves) {
  if (movesListener) movesListener->AddMovesToEnvent(moves);
}

// Null once the index has run past the end, as after the last step of a sequence that does not
// loop, or when the sequence is empty. Callers have to test for it.
TurnBoardModificatorData* TurnBoardModificatorController::CurrentStep() {
  if (sequenceIndex < 0 || sequenceIndex >= std::ssize(compactorSequence)) return nullptr;
  return &compactorSequence[sequenceIndex];
}

void TurnBoardModificatorController::SetCurrentMovesListener() {
  if (const auto step = CurrentStep(); step && movesListener)
    movesListener->SetMovesToEvent(step->numMovesToCompact);
}

void TurnBoardModificatorController::HandleOnStableBoardMovesCompleted(Action<> onFinish) {
  // A level that is being left may still see a stable board of the next one: it is not ours.
  const auto owner = GetComponentInParent<quillmoor::Board>(Inactive::Include);
  const auto renderer = owner ? owner->boardRenderer() : nullptr;
  if (!renderer || renderer->gameBoard() != Board()) {
    // The callback is called on this path as well, so the one who waits for it is released even
    // though the board is left alone.
    onFinish();
    return;
  }
  ModifyBoard();
  onFinish();
}

bool TurnBoardModificatorController::ModifyBoard() {
  bool modified = false;
  if (const auto step = CurrentStep()) {
    // Copied, so the loop does not lean on the step while each change raises its events.
    const auto senses = step->compactorSenses;
    const auto action = step->modificator;
    // Each side is tried even if an earlier one failed; one success is enough to count as
    // modified.
    for (const Sense sense : senses)
      modified |= BoardModificatorController::ModifyBoard(action, sense);
  }
  // The order matters: the listener must be given the moves of the step that comes next, and the
  // renderer then shows that step's count.
  ManageNextSequence();
  SetCurrentMovesListener();
  UpdateRenderer(modified);
  // True when one more row could not go without falling below the minimum: with a minimum of 5, it
  // holds at 5 rows, since 4 is less than 5.
  if (CurrentRows() - 1 < minRowsInBoard) OnFullTurnModificator();
  return modified;
}

void TurnBoardModificatorController::ManageNextSequence() {
  const auto step = CurrentStep();
  if (!step) return;
  // A step with loop 3 is applied three times: the count goes to 1, then 2, and the third pass
  // moves on. A loop below 1 repeats the step without end.
  if (step->loop < 1 || step->loopCount < step->loop - 1) {
    ++step->loopCount;
    return;
  }
  // Without loopSequence the index rests just past the end, where CurrentStep gives null and this
  // method returns early from then on.
  if (++sequenceIndex >= std::ssize(compactorSequence) && loopSequence) {
    step->loopCount = 0;
    sequenceIndex = 0;
  }
}

void TurnBoardModificatorController::UpdateRenderer(bool boardModified) {
  if (!controllerRenderer) return;
  int moves = 0;
  // Blocked unless a step exists and each of its sides can be changed; a finished sequence
  // therefore shows 0 moves and blocked.
  bool block = true;
  if (const auto step = CurrentStep()) {
    moves = std::max(0, movesListener ? movesListener->GetPendingMovesToEvent() : 0);
    block = !std::ranges::all_of(step->compactorSenses, [&](Sense sense) {
      return CanModifyBoard(step->modificator, sense);
    });
  }
  controllerRenderer->UpdateUI(moves, CurrentRows(), CurrentCols(), boardModified, block);
}

}  // namespace quillmoor
