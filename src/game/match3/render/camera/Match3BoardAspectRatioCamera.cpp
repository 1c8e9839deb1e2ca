/*
 * Fits the board to the screen in steps that build on each other. Init first sizes the sub-cameras
 * from the board strip, then centres the cells that are not holes, and then either shifts the
 * board right on an iPad or pads the strip beside a thin board. The board has to be handed over
 * through UpdateMatch3Board before Init, or only the cameras are sized. The sizing getters look up
 * the padding rectangle that Init may have added, so their results change once it has run.
 */
#include "game/match3/render/camera/Match3BoardAspectRatioCamera.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {
namespace {

/// The size at which the widest board just fills the reference layout's strip.
constexpr float kReferenceSize = 5.5f;
/// From the middle of the first column to the outside of the frame.
constexpr float kBoardMargin = 0.61f;

bool IsHole(Ref<Match3BoardPiece> piece) { return piece.Is<EmptyBoardPiece>(); }

}  // namespace

GameBoardRectangle::GameBoardRectangle(Ref<GameBoard> gameBoard) {
  for (const auto& piece : gameBoard->GetAllPiecesInBoard()) {
    if (IsHole(piece)) continue;
    const Vec2 cell(piece->BoardPosition.col, piece->BoardPosition.row);
    // The fields start as NaN, and fmin and fmax return the other operand when one is NaN, so the
    // first cell kept sets both corners. With std::min the NaN would stay. Cells in columns 2 to 6
    // end with 2 and 6, which puts the centre at column 4.
    _min = {std::fmin(_min.x, cell.x), std::fmin(_min.y, cell.y)};
    _max = {std::fmax(_max.x, cell.x), std::fmax(_max.y, cell.y)};
  }
}

ENGINE_DESCRIBE(Match3BoardAspectRatioCamera) {
  ENGINE_FIELDS(_perBoardCharacterPositioning, _subCamerasToEffect, _boardVisualTransform);
}

void Match3BoardAspectRatioCamera::UpdateMatch3Board(Ref<GameBoard> board) {
  // Stored before the base class runs, so that whatever it calls on this object already sees the
  // new board.
  _gameBoard = board;
  Base::UpdateMatch3Board(board);
}

void Match3BoardAspectRatioCamera::Init() {
  Base::Init();
  // Without a frame nothing is laid out and HasBeenInited stays false.
  if (!_displayFrame) return;
  UpdateOrthographicSize();
  if (_gameBoard) {
    UpdateBoardPosition();
    if (IsiPadResolution()) {
      PositionBoardRightAlignWithSettingButton();
    } else if (_perBoardCharacterPositioning && !IsMaxSizeBoard()) {
      PositionCharacterToBeCenterOnThinBoard();
    }
    // Raised after the last move and padding, so listeners read the final layout; HasBeenInited is
    // still unset for them on the first run.
    OnMatch3LayoutReinitialized();
  }
  HasBeenInited = true;
  _displayFrame->DeviceDraw(sceneObject);
}

AspectRatioRectangle& Match3BoardAspectRatioCamera::BoardRectangle() const {
  return *_displayFrame->GetInnerRectangle("board");
}

void Match3BoardAspectRatioCamera::UpdateOrthographicSize() {
  const DefaultAspectRatioCamera reference;
  const Vec2 share = BoardRectangle().GetSizePercentageComparedTo(
      *reference.displayFrame.GetInnerRectangle("board"));
  // The tighter direction decides. A strip with 0.8 of the reference gives (2 - 0.8) * 5.5 = 6.6,
  // a larger view in which the board looks smaller; an equal strip gives 5.5. On an iPhone X, 6.6
  // is then floored to 6.
  float size = (2 - std::min(share.x, share.y)) * kReferenceSize;
  if (IsiPhoneXResolution()) size = std::floor(size);
  for (const auto& camera : _subCamerasToEffect) UpdateCameraOrthographicSize(camera, size);
}

void Match3BoardAspectRatioCamera::UpdateBoardPosition() {
  const Vec2 middle =
      GameBoardRectangle(_gameBoard).GetLocalCenterPosition() * DISTANCE_BETWEEN_PIECES;
  // A board of nothing but holes has no middle, so the transform keeps its place instead of taking
  // NaN.
  if (std::isnan(middle.x)) return;
  const Vec3 center = BoardRectangle().GetCenterPosition();
  // The transform sits on the cell at column 0, row 0, so it moves left by the middle's x. Rows
  // count downwards while y grows upwards, hence the plus for y.
  _boardVisualTransform->SetPosition(
      {center.x - middle.x, center.y + middle.y, _boardVisualTransform->Position().z});
}

void Match3BoardAspectRatioCamera::PositionBoardRightAlignWithSettingButton() {
  const auto hud = ZRGame::CurrentUI();
  if (!hud) return;
  const float x = hud->pauseButtonContainer->GetComponent<RectTransform>()->AnchoredPosition().x;
  const float width = hud->pauseButtonContainer->GetComponent<RectTransform>()->Size().x;
  AspectRatioRectangle& padding = *_displayFrame->GetInnerRectangle("rightPadding");
  // An x of -100 and a width of 80 give |-60 / -180|, a third: the button's rectangle takes a
  // third of the padding, and the board moves right by the remaining two thirds.
  const AspectRatioRectangle& button = padding.AddInnerRectangleTakingUpPercentageOfWidth(
      std::abs((x + width / 2) / (x - width)), "settingsButton");
  _boardVisualTransform->SetPosition(_boardVisualTransform->Position() +
                                     kRight * (padding.CalculateWidth() - button.CalculateWidth()));
}

void Match3BoardAspectRatioCamera::PositionCharacterToBeCenterOnThinBoard() {
  const Vec3 leftEdge = _boardVisualTransform->Position() - kRight * kBoardMargin;
  BoardRectangle().AddInnerRectangleTakingUpPercentageOfWidth(
      BoardRectangle().WorldToRectangleNormalizedPoint(leftEdge).x, "match3BoardPadding");
}

// One end column of holes is enough, and having no board counts as empty too.
bool Match3BoardAspectRatioCamera::AllEmptySpaceOnVerticalEnds() const {
  return !_gameBoard || std::ranges::all_of(_gameBoard->GetPiecesInColumn(0), IsHole) ||
         std::ranges::all_of(_gameBoard->GetPiecesInColumn(_gameBoard->numColumns - 1), IsHole);
}

bool Match3BoardAspectRatioCamera::IsMaxSizeBoard() const {
  // The order matters: the first test is false without a board, so the null board is not read. An
  // 11-column board whose first column is all holes does not count as full size.
  return !AllEmptySpaceOnVerticalEnds() && _gameBoard->numColumns == MAX_COL_COUNT;
}

const AspectRatioRectangle* Match3BoardAspectRatioCamera::ThinBoardPadding() const {
  return BoardRectangle().GetInnerRectangle("match3BoardPadding");
}

float Match3BoardAspectRatioCamera::GetCharacterSizing() const {
  const AspectRatioRectangle* padding = ThinBoardPadding();
  // The 0.1 that the character gains on an iPad is the same amount that GetBoardSizing gives up.
  return _strips.character + (IsiPadResolution() ? IPAD_SIZE_OFFSET : 0) +
         (padding ? padding->CalculateWidth() / _displayFrame->CalculateWidth() : 0);
}

float Match3BoardAspectRatioCamera::GetBoardSizing() const {
  const AspectRatioRectangle* padding = ThinBoardPadding();
  return _strips.board - (IsiPadResolution() ? IPAD_SIZE_OFFSET : 0) -
         (padding ? padding->GetPercentage() : 0);
}

LevelStrips Match3BoardAspectRatioCamera::GetCharacterStrips() const {
  LevelStrips strips = _strips;
  strips.character = GetCharacterSizing();
  strips.board = GetBoardSizing();
  return strips;
}

}  // namespace quillmoor
