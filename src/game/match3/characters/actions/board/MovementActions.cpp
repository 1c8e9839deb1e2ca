/*
 * Places a character on a board cell, walks it between cells and turns it toward one, as steps of
 * its script. The board and the character may be seen by different cameras, so points are carried
 * from the game camera to the camera of the character's layer. The steps are linked by blackboard
 * keys: placing writes the current and previous cell, walking reads them, and turning reads the
 * key named in its data. Walking and turning are armed in OnEnter and begin in an executing
 * OnUpdate, while placing waits until the cameras have been fitted once.
 */
#include "game/match3/characters/actions/board/MovementActions.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/ScriptBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/camera/Match3BoardAspectRatioCamera.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {
namespace {

Ref<Camera> GameCamera() {
  return Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->gameCamera : nullptr;
}

// Without a character or an animator this falls back to layer 0.
Ref<Camera> LayerCamera(Ref<Character> character) {
  const auto animator = character ? character->Animator() : nullptr;
  const int layer = animator ? animator->sceneObject->Layer() : 0;
  return KelvaneUtils::GetCameraLayer(layer);
}

// The blackboard's cells hold the column in x and the row in y, so callers swap the two when they
// pass them here. Depth is flattened to zero, which keeps the targets in one plane.
Vec3 BoardPoint(int row, int column) {
  Vec3 point = KelvaneUtils::GetBoardPosition(row, column);
  // A hole has no piece, but its place in the grid: characters often stand over holes.
  const auto manager = Match3Manager::Current();
  const auto renderer = manager ? manager->BoardRenderer() : nullptr;
  if (!KelvaneUtils::GetBoardPiece(row, column) && renderer)
    point = renderer->transform->TransformPoint(renderer->CellPosition({row, column}));
  point.z = 0;
  return point;
}

// std::fmod keeps the sign of its input, so a negative remainder needs a full turn added: -450
// leaves -90, which becomes 270.
float WrapDegrees(float degrees) {
  degrees = std::fmod(degrees, 360.f);
  return degrees < 0 ? degrees + 360.f : degrees;
}

}  // namespace

ENGINE_DESCRIBE(SetCharacterOnBoardActionData) {
  ENGINE_FIELDS(col, row, lookAtCol, lookAtRow, offsetZ);
}
ENGINE_DESCRIBE(SetCharacterOnBoardAction) {}
ENGINE_DESCRIBE(MoveCharacterActionData) {
  ENGINE_FIELDS(moveType, moveSpeed, normalizedTime, middlePointHeight);
}
ENGINE_DESCRIBE(MoveCharacterAction) {}
ENGINE_DESCRIBE(LookAtCharacterToBoardPieceActionData) {
  ENGINE_FIELDS(boardPieceKey, speed, UpAxis);
}
ENGINE_DESCRIBE(LookAtCharacterToBoardPieceAction) {
  type.FullName("Pelvar.Quillmoor.MatchGame.LookAtCharacterToBoardPieceAction");
}

// Projections.

Vec3 CharacterProjection::CellInLayer(int row, int column, Ref<quillmoor::Character> character) {
  const auto animator = character ? character->Animator() : nullptr;
  const Vec2 size = animator ? animator->sizeOnBoard : Vec2(1, 1);
  Vec3 point = BoardPoint(row, column);
  // A 2 by 2 character is shifted by 0.5 in x and -0.5 in y. One without an animator counts as 1
  // by 1 and is shifted by 0.25 and -0.25.
  point = {point.x + size.x * 0.25f, point.y - size.y * 0.25f, 0};
  const auto game = GameCamera();
  const auto layer = LayerCamera(character);
  // A character in the board's own layer needs no carrying over.
  if (!game || !layer || game == layer) return point;
  // The game camera tells where on the screen the cell is seen, and the layer's camera turns that
  // screen place back into a world point.
  Vec3 screen = game->WorldToScreenPoint(point);
  // The point's own depth before the layer's camera, so that a cell in plain view maps to itself.
  screen.z = layer->WorldToScreenPoint(point).z;
  return layer->ScreenToWorldPoint(screen);
}

// The angle is measured from the x axis while a turn of zero points along y, hence the 90 taken
// off: a target straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90. Results can be
// negative, so the callers here wrap them. The character must exist.
float CharacterProjection::FacingDegrees(Vec3 target, Ref<quillmoor::Character> character) {
  const auto game = GameCamera();
  const auto layer = LayerCamera(character);
  if (game && layer && game != layer) {
    Vec3 screen = game->WorldToScreenPoint(target);
    screen.z = layer->WorldToScreenPoint(target).z;
    target = layer->ScreenToWorldPoint(screen);
  }
  const Vec3 at = character->transform->Position();
  const float angle = glm::degrees(std::atan2(target.y - at.y, target.x - at.x));
  return angle - 90;
}

// Standing on a cell.

const StoredSettings<SetCharacterOnBoardActionData> SetCharacterOnBoardActionData::kSettings{
    {"x", &Self::col, -1},
    {"y", &Self::row, -1},
    {"lookAtCol", &Self::lookAtCol, -1},
    {"lookAtRow", &Self::lookAtRow, -1},
    {"offsetZ", &Self::offsetZ, 0}};

Json SetCharacterOnBoardActionData::Serialize() const {
  // Documents name the cell "x" and "y" alone.
  Json json = Base::Serialize();
  json.Remove("col");
  json.Remove("row");
  return json;
}

void SetCharacterOnBoardAction::InitComponent() {
  AbstractAction::InitComponent();
  // Taken before this action turns the character, so that offsetZ is added to the same base on
  // each pass and does not build up.
  if (const auto owner = Character()) currentRot = owner->transform->LocalEulerAngles();
  Match3BoardAspectRatioCamera::OnMatch3LayoutReinitialized.Add(
      this, &SetCharacterOnBoardAction::OnCamerasFitted);
}

void SetCharacterOnBoardAction::DestroyComponent() {
  Match3BoardAspectRatioCamera::OnMatch3LayoutReinitialized.RemoveAll(this);
  AbstractAction::DestroyComponent();
}

// Runs at each refit, executing or not, because the projected place depends on the cameras. The
// flag stays set, so later entries place the character straight from OnEnter.
void SetCharacterOnBoardAction::OnCamerasFitted() {
  boardInit = true;
  PlaceTurnAndFinish();
}

void SetCharacterOnBoardAction::OnEnter() {
  AbstractAction::OnEnter();
  if (boardInit) PlaceTurnAndFinish();
}

void SetCharacterOnBoardAction::OnUpdate() {
  if (boardInit && IsExecuting()) PlaceTurnAndFinish();
}

void SetCharacterOnBoardAction::PlaceTurnAndFinish() {
  const auto owner = Character();
  if (!owner) return;
  const auto& record = Data();
  // One coordinate other than -1 is enough to place the character, while the turn below needs both
  // of its own.
  if (record.col != -1 || record.row != -1) {
    const Vec2 cell(record.col, record.row);
    // With the same cell under both keys, a first walk that falls back on the previous cell has no
    // distance to cover until the script chooses another cell.
    SetTemporalData(boardPieceKey, cell);
    SetTemporalData(prevBoardPieceKey, cell);
    owner->transform->SetPosition(CharacterProjection::CellInLayer(record.row, record.col, owner));
    // Level with its board, which may still be on its way in.
    Vec3 local = owner->transform->LocalPosition();
    local.z = 0;
    owner->transform->SetLocalPosition(local);
  }
  if (record.lookAtCol != -1 && record.lookAtRow != -1) {
    const float facing =
        CharacterProjection::FacingDegrees(BoardPoint(record.lookAtRow, record.lookAtCol), owner);
    Vec3 angles = owner->transform->LocalEulerAngles();
    owner->transform->SetLocalEulerAngles({0, angles.y, WrapDegrees(facing)});
  }
  // This overwrites the facing set above: a starting turn of 30 with an offset of 90 gives 120,
  // wherever the other cell lies.
  if (record.offsetZ != 0)
    owner->transform->SetLocalEulerAngles(currentRot + Vec3(0, 0, record.offsetZ));
  RaiseOnFinishAction();
}

// Walking.

const StoredSettings<MoveCharacterActionData> MoveCharacterActionData::kSettings{
    {"moveType", &Self::moveType, MoveType::TimeBased},
    {"moveSpeed", &Self::moveSpeed, 0},
    {"normalizedTime", &Self::normalizedTime, 1},
    {"middlePointHeight", &Self::middlePointHeight, 0}};

void MoveCharacterAction::InitComponent() {
  AbstractAction::InitComponent();
  const auto owner = Character();
  const auto animator = owner ? owner->Animator() : nullptr;
  if (animator)
    KelvaneUtils::ChangeLayerToChildren(owner->transform, animator->sceneObject->Layer());
}

void MoveCharacterAction::DestroyComponent() {
  _tween.Kill();
  // A walk cut short here may not reach its completion callback, so the input is given back
  // explicitly.
  ReleaseInput();
  AbstractAction::DestroyComponent();
}

void MoveCharacterAction::OnEnter() {
  AbstractAction::OnEnter();
  // Arms OnUpdate for a single start. The field begins as true, so nothing starts before the
  // action has been entered.
  moving = false;
}

void MoveCharacterAction::OnUpdate() {
  if (moving || !IsExecuting()) return;
  moving = true;
  // The last destination becomes the new start: after a walk to (3, 2), a key that now reads (4,
  // 2) gives a walk from (3, 2) to (4, 2).
  oldBoardPos = currentBoardPos;
  currentBoardPos = ScriptBoard::ReadPosition(*this, boardPieceKey);
  if (ScriptBoard::IsNone(oldBoardPos))
    oldBoardPos = ScriptBoard::ReadPosition(*this, prevBoardPieceKey);
  const Vec2 from = oldBoardPos, to = currentBoardPos;
  if (to == from) {
    RaiseOnFinishAction();
    if (Match3Manager::IsInstanceValid()) Match3Manager::Instance()->logic->TryCheckStableBoard();
    return;
  }
  if (!ScriptBoard::IsNone(to)) {
    Move(from, to);
    return;
  }
  // No destination means leaving the board: the character goes 10 units along negative depth at
  // moveSpeed units a second, whatever moveType says, so a speed of 5 takes 2 seconds. The input
  // is not taken on this path.
  const auto owner = Character();
  Vec3 away = owner->transform->Position();
  away.z -= 10;
  const float speed = Data().moveSpeed;
  const Ref<MoveCharacterAction> self = this;
  _tween = tween::Move(owner, away, speed).SpeedBased().OwnedBy(this).OnComplete([self] {
    if (self) self->RaiseOnFinishAction();
  });
}

void MoveCharacterAction::Move(Vec2 from, Vec2 to) {
  const auto owner = Character();
  const auto& record = Data();
  finished = false;
  const Vec3 target = BoardPoint(static_cast<int>(to.y), static_cast<int>(to.x));
  // A character with no earlier cell enters from x = 95, level with its target. Its cell distance
  // then becomes zero, so its path gets no lift below.
  if (ScriptBoard::IsNone(from)) {
    owner->transform->SetPosition({95, target.y, target.z});
    from = to;
  }
  const Vec3 start = owner->transform->Position();
  if (glm::distance(start, target) <= 1) {
    EndMove();
    return;
  }
  const Vec3 end =
      CharacterProjection::CellInLayer(static_cast<int>(to.y), static_cast<int>(to.x), owner);
  Vec3 middle = (start + end) * 0.5f;
  // The lift grows with the distance in cells: from (1, 1) to (4, 5) is 5 cells, and a height of
  // 0.5 moves the middle point 2.5 along negative depth.
  if (record.middlePointHeight > 0) middle.z -= glm::distance(from, to) * record.middlePointHeight;
  const float squared = glm::dot(end - start, end - start);
  // The squared distance is inverted once for the progress test below. Zero is used when start and
  // end coincide, which avoids a division by zero.
  _inverseDistance = squared > 0 ? 1.f / squared : 0.f;
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->tileSwitchInput) {
    Match3Manager::Instance()->tileSwitchInput->DisableInput(this);
    _inputTaken = true;
  }
  const Ref<MoveCharacterAction> self = this;
  const float share = record.normalizedTime;
  tween::Tween walk =
      tween::MovePath(owner, {middle, end}, record.moveSpeed, tween::PathType::Linear);
  if (record.moveType == MoveType::SpeedBased) walk = walk.SpeedBased();
  _tween = walk.OwnedBy(this)
               .OnUpdate([self, end, share] {
                 if (!self || self->finished || share == 1) return;
                 const auto walker = self->Character();
                 if (!walker) return;
                 const Vec3 left = end - walker->transform->Position();
                 // Progress is one minus the squared part of the distance left. With a share of
                 // 0.75 and 10 units in all, the script goes on when 5 are left, as 1 - 25 / 100 =
                 // 0.75, and the tween carries the character the rest of the way.
                 if (share <= 1 - glm::dot(left, left) * self->_inverseDistance) self->EndMove();
               })
               .OnComplete([self] {
                 if (!self) return;
                 // The input stays held until the walk itself ends, even when EndMove has already
                 // let the script go on.
                 self->ReleaseInput();
                 if (!self->finished) self->EndMove();
               });
}

void MoveCharacterAction::EndMove() {
  // Set before the finish is raised, so that neither a later update of the tween nor its
  // completion finishes the action again.
  finished = true;
  RaiseOnFinishAction();
  if (Match3Manager::IsInstanceValid()) Match3Manager::Instance()->logic->TryCheckStableBoard();
}

void MoveCharacterAction::ReleaseInput() {
  // The flag is cleared as it is read, so the input is enabled once for each time it was taken,
  // whether completion or destruction comes first.
  if (!std::exchange(_inputTaken, false)) return;
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->tileSwitchInput)
    Match3Manager::Instance()->tileSwitchInput->EnableInput(this);
}

// Turning toward a cell.

const StoredSettings<LookAtCharacterToBoardPieceActionData>
    LookAtCharacterToBoardPieceActionData::kSettings{
        {"boardPieceKey", &Self::boardPieceKey, ActionKey::currentBoardPiece},
        {"speed", &Self::speed, 10},
        {"UpAxis", &Self::UpAxis, 2}};

void LookAtCharacterToBoardPieceAction::OnEnter() {
  AbstractAction::OnEnter();
  rotating = false;
}

void LookAtCharacterToBoardPieceAction::OnUpdate() {
  if (rotating || !IsExecuting()) return;
  const auto& record = Data();
  const Vec2 position = ScriptBoard::ReadPosition(*this, GetKeyString(record.boardPieceKey));
  piece = ScriptBoard::PieceAt(position);
  const auto owner = Character();
  // A cell without a piece gives nothing to face, so the script goes on without a turn.
  if (!piece || !owner) {
    RaiseOnFinishAction();
    return;
  }
  rotating = true;
  const float facing = CharacterProjection::FacingDegrees(piece->transform->Position(), owner);
  const Vec3 angles = owner->transform->EulerAngles();
  const Ref<LookAtCharacterToBoardPieceAction> self = this;
  // The stored speed is multiplied by ten to give a rate: 10 means 100 degrees a second, so a
  // quarter turn takes 0.9 seconds.
  tween::Rotate(owner, {angles.x, angles.y, WrapDegrees(facing)}, record.speed * 10)
      .SpeedBased()
      .OwnedBy(this)
      .OnComplete([self] {
        if (self) self->RaiseOnFinishAction();
      });
}

}  // namespace quillmoor
