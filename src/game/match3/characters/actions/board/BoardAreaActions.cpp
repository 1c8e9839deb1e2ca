/*
 * Lets a character's script step through a list of cells, choose an area size, and close or open
 * the cells of an area. SelectBoardPieceAction publishes the current, previous and next cells on
 * the blackboard, and LockUnlockBoardAction reads one such entry as the position of its area. That
 * lock takes its size from its own record, not from the entry that SelectSizeOnBoardAction writes.
 * The selection and the lock finish within OnEnter, while the size choice finishes in OnUpdate,
 * once the board has been shown.
 */
#include "game/match3/characters/actions/board/BoardAreaActions.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/pieces/SpecialBoardPieces.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/ScriptBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {
namespace {

const Json& RequiredMember(const Json& record, std::string_view key, std::string_view kind) {
  const Json* value = record.Find(key);
  // A missing member throws, unlike the keys of the settings tables, which fall back to a default.
  if (!value) throw std::runtime_error(fmt::format("{} needs \"{}\"", kind, key));
  return *value;
}

// Columns are x and rows are y, so a board of 9 columns and 7 rows gives (9, 7). Until a board
// exists the result is (0, 0).
Vec2 BoardSize() {
  const auto manager = Match3Manager::Current();
  const auto renderer = manager ? manager->BoardRenderer() : nullptr;
  const auto board = renderer ? renderer->gameBoard() : nullptr;
  if (!board) return {0, 0};
  return {static_cast<float>(board->numColumns), static_cast<float>(board->numRows)};
}

}  // namespace

ENGINE_DESCRIBE(SizeOnBoard) { ENGINE_FIELDS(type, xSize, ySize); }
ENGINE_DESCRIBE(SelectBoardPieceActionData) { ENGINE_FIELDS(loop, random, positionsOnBoard); }
ENGINE_DESCRIBE(SelectBoardPieceAction) {}
ENGINE_DESCRIBE(SelectSizeOnBoardActionData) { ENGINE_FIELDS(type, xSize, ySize); }
ENGINE_DESCRIBE(SelectSizeOnBoardAction) {
  type.FullName("Pelvar.Quillmoor.MatchGame.SelectSizeOnBoardAction");
}
ENGINE_DESCRIBE(LockUnlockBoardActionData) {
  ENGINE_FIELDS(boardPieceKey, size, unlock, setAllowFall, setEmpty, updateRender);
}
ENGINE_DESCRIBE(LockUnlockBoardAction) {}

// The size.

Vec2 SizeOnBoard::GetSize() const {
  switch (type) {
    case SelectTypes::BoardSize:
      return BoardSize();
    case SelectTypes::CharacterSize: {
      const auto animator = character ? character->Animator() : nullptr;
      return animator ? animator->sizeOnBoard : Vec2(1, 1);
    }
    case SelectTypes::SpecificSize:
      return {static_cast<float>(xSize), static_cast<float>(ySize)};
  }
  // Reached when type holds a number that no case names, which a document can cause because
  // enumerations are read as plain integers.
  return {1, 1};
}

const StoredSettings<SizeOnBoard> SizeOnBoard::kSettings{
    {"type", &Self::type, SelectTypes::BoardSize},
    {"xSize", &Self::xSize, 0},
    {"ySize", &Self::ySize, 0}};

Json SizeOnBoard::Serialize() const { return kSettings.Write(Json::Object(), *this); }

void SizeOnBoard::Deserialize(const Json& value) {
  // Anything but an object leaves the current fields as they are, without resetting them to the
  // table's defaults.
  if (value.IsObject()) kSettings.Read(value, *this);
}

// Stepping through positions.

const StoredSettings<SelectBoardPieceActionData> SelectBoardPieceActionData::kSettings{
    {"loop", &Self::loop, false}, {"random", &Self::random, false}};

Json SelectBoardPieceActionData::Serialize() const {
  return Base::Serialize().Set("positionsOnBoard", ListVector2ToSerilizeList(positionsOnBoard));
}

void SelectBoardPieceActionData::Deserialize(const Json& jsonData) {
  Base::Deserialize(jsonData);
  positionsOnBoard = SerializeListToListVector2(
      RequiredMember(jsonData, "positionsOnBoard", "A board piece selection"));
}

void SelectBoardPieceAction::InitData() {
  AbstractAction::InitData();
  *positions = Data().positionsOnBoard;
  if (Data().random) *positions = KelvaneUtils::ShuffleList(*positions);
}

void SelectBoardPieceAction::InitComponent() {
  AbstractAction::InitComponent();
  // The entry refers to the list itself, and later shuffles write through the same pointer, so
  // readers of the path see the new order.
  SetTemporalData(boardPathKey, positions);
}

// Each entry advances by one position and finishes at once, so walking the whole list takes one
// pass of the script per position.
void SelectBoardPieceAction::OnEnter() {
  AbstractAction::OnEnter();
  SelectNext();
  RaiseOnFinishAction();
}

int SelectBoardPieceAction::Following(int index) const {
  // With three positions, index 1 leads to 2, and 2 leads to 0 when looping or to -1 when not.
  // Index -1 leads to 0, so a finished walk starts over on the next call.
  if (index + 1 < static_cast<int>(positions->size())) return index + 1;
  return Data().loop ? 0 : -1;
}

Vec2 SelectBoardPieceAction::At(int index) const {
  return index >= 0 && index < static_cast<int>(positions->size()) ? (*positions)[index]
                                                                   : ScriptBoard::kNone;
}

// Take positions (1, 1) and (2, 1), no loop or shuffle, from index -1. The first call sets the
// current cell to (1, 1) and the next to (2, 1). The second sets previous (1, 1), current (2, 1)
// and no next. The third sets previous (2, 1), no current, and returns false.
bool SelectBoardPieceAction::SelectNext() {
  currentPositionIndex = Following(currentPositionIndex);
  // For an empty list Following gives 0 when looping, so the index is forced to -1 before it is
  // used.
  if (positions->empty()) currentPositionIndex = -1;
  if (currentPositionIndex == -1) {
    SetTemporalData(prevBoardPieceKey, positions->empty() ? ScriptBoard::kNone : positions->back());
    SetTemporalData(boardPieceKey, ScriptBoard::kNone);
    return false;
  }
  // A random walk is shuffled at the start of each round, before the reads below, so the current
  // and next cells come from the same order.
  if (currentPositionIndex == 0 && Data().random)
    *positions = KelvaneUtils::ShuffleList(*positions);
  // The old current cell must be saved before it is overwritten. If there is none yet, the
  // previous entry is left untouched.
  if (const Value current = GetTemporalData(boardPieceKey); !current.IsEmpty())
    SetTemporalData(prevBoardPieceKey, current);
  SetTemporalData(boardPieceKey, At(currentPositionIndex));
  SetTemporalData(nextBoardPieceKey, At(Following(currentPositionIndex)));
  return true;
}

// The area's size.

const StoredSettings<SelectSizeOnBoardActionData> SelectSizeOnBoardActionData::kSettings{
    {"type", &Self::type, SelectTypes::BoardSize},
    {"xSize", &Self::xSize, 0},
    {"ySize", &Self::ySize, 0}};

void SelectSizeOnBoardAction::InitComponent() {
  AbstractAction::InitComponent();
  // The flag is set whether or not the action is running, so a board shown before the action is
  // entered still counts.
  Match3Logic::OnShowBoard.Add(this, [this](float, float) { boardInitied = true; });
}

void SelectSizeOnBoardAction::DestroyComponent() {
  Match3Logic::OnShowBoard.RemoveAll(this);
  AbstractAction::DestroyComponent();
}

void SelectSizeOnBoardAction::OnUpdate() {
  // Before the board is shown its size could read as (0, 0). Finishing clears the executing flag,
  // so later updates do nothing until the action is entered again.
  if (!boardInitied || !IsExecuting()) return;
  const auto& record = Data();
  SizeOnBoard size{record.type, record.xSize, record.ySize, Character()};
  Vec2 chosen = size.GetSize();
  if (record.type == SelectTypes::CharacterSize) {
    const auto animator = ScriptBoard::AnimatorOf(*this);
    chosen = animator ? animator->sizeOnBoard : Vec2(1, 1);
  }
  SetTemporalData(sizeOnBoardKey, chosen);
  RaiseOnFinishAction();
}

// Closing and opening cells.

const StoredSettings<LockUnlockBoardActionData> LockUnlockBoardActionData::kSettings{
    {"boardPieceKey", &Self::boardPieceKey, ActionKey::currentBoardPiece},
    {"unlock", &Self::unlock, false},
    {"setAllowFall", &Self::setAllowFall, false},
    {"setEmpty", &Self::setEmpty, false},
    {"updateRender", &Self::updateRender, true}};

Json LockUnlockBoardActionData::Serialize() const {
  // The size is a nested object with its own table, so it is added beside the keys that kSettings
  // writes.
  return Base::Serialize().Set("size", size.Serialize());
}

void LockUnlockBoardActionData::Deserialize(const Json& jsonData) {
  Base::Deserialize(jsonData);
  size.Deserialize(RequiredMember(jsonData, "size", "A board lock"));
}

void LockUnlockBoardAction::InitComponent() {
  AbstractAction::InitComponent();
  // The character is not part of the stored size, so it is supplied here, after the base call has
  // created the working record. Without it a CharacterSize would come out as 1 by 1.
  Data().size.SetCharacter(Character());
}

void LockUnlockBoardAction::OnEnter() {
  AbstractAction::OnEnter();
  LockUnlockBoardActionData& record = Data();
  const std::string selected = GetKeyString(record.boardPieceKey);
  // The custom key applies only when locking. With keyForManageData "door" and boardPieceKey
  // prevBoardPiece, a lock reads "door" and an unlock reads "prevBoardPiece".
  const std::string key =
      !record.unlock && !record.keyForManageData.empty() ? record.keyForManageData : selected;
  const Vec2 position = ScriptBoard::ReadPosition(*this, key);
  for (const auto& piece : KelvaneUtils::GetBoardPieces(position, record.size.GetSize())) {
    if (!piece) continue;
    if (record.unlock) {
      piece->ResetToInitialCachedData(record.setEmpty, false, record.setAllowFall);
      if (const auto expandable = piece.As<ExpandableBoardPiece>();
          expandable && record.updateRender) {
        expandable->AwakeBoardPiece();
      }
    } else {
      // When locking, the two flags say which properties to change, not their new values:
      // setAllowFall turns falling off. With both false the pieces stay as they are.
      if (record.setEmpty) piece->SetIsEmpty(true);
      if (record.setAllowFall) piece->allowTileFalling = false;
    }
  }
  // Raised once after the loop, so the borders are recalculated from the final state of the whole
  // area.
  if (record.updateRender) Match3BoardRenderer::LaunchEventBordersNeedRecalculation();
  RaiseOnFinishAction();
}

}  // namespace quillmoor
