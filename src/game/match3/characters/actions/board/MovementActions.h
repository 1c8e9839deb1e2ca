#pragma once

#include "engine/tween/Tween.h"
#include "game/match3/characters/actions/StoredSettings.h"

namespace quillmoor {

class SetCharacterOnBoardActionData : public StoredRecord<SetCharacterOnBoardActionData> {
  ENGINE_TYPE(SetCharacterOnBoardActionData, StoredRecord<SetCharacterOnBoardActionData>)

 public:
  int col = -1;
  int row = -1;
  int lookAtCol = -1;
  int lookAtRow = -1;
  float offsetZ = 0;  ///< Degrees about the depth axis, added to the starting turn.

  static const StoredSettings<SetCharacterOnBoardActionData> kSettings;
  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  Json Serialize() const override;
};

/// Puts the character on a cell and turns it toward another, once the board's cameras are fitted.
class SetCharacterOnBoardAction : public ActionOf<SetCharacterOnBoardActionData> {
  ENGINE_TYPE(SetCharacterOnBoardAction, ActionOf<SetCharacterOnBoardActionData>)

 public:
  bool boardInit = false;
  Vec3 currentRot{};

  void InitComponent() override;
  void DestroyComponent() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void OnCamerasFitted();
  void PlaceTurnAndFinish();
};

enum class MoveType { TimeBased, SpeedBased };

class MoveCharacterActionData : public StoredRecord<MoveCharacterActionData> {
  ENGINE_TYPE(MoveCharacterActionData, StoredRecord<MoveCharacterActionData>)

 public:
  MoveType moveType = MoveType::SpeedBased;
  float moveSpeed = 10;      ///< Seconds, or units a second.
  float normalizedTime = 1;  ///< The share of the way after which the script goes on.
  float middlePointHeight = 0;

  static const StoredSettings<MoveCharacterActionData> kSettings;
};

/// Walks the character along an arc from its last cell to the current one, or off the board.
/// Swaps are refused while it walks.
class MoveCharacterAction : public ActionOf<MoveCharacterActionData> {
  ENGINE_TYPE(MoveCharacterAction, ActionOf<MoveCharacterActionData>)

 public:
  bool moving = true;
  Vec2 oldBoardPos{-1, -1};
  Vec2 currentBoardPos{-1, -1};
  bool finished = false;

  void InitComponent() override;
  void DestroyComponent() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Move(Vec2 from, Vec2 to);
  void EndMove();
  void ReleaseInput();

  float _inverseDistance = 0;
  bool _inputTaken = false;
  tween::Tween _tween;
};

class LookAtCharacterToBoardPieceActionData
    : public StoredRecord<LookAtCharacterToBoardPieceActionData> {
  ENGINE_TYPE(LookAtCharacterToBoardPieceActionData,
              StoredRecord<LookAtCharacterToBoardPieceActionData>)

 public:
  ActionKey boardPieceKey = ActionKey::nextBoardPiece;
  float speed = 10;
  int UpAxis = 2;

  static const StoredSettings<LookAtCharacterToBoardPieceActionData> kSettings;
};

/// Turns the character toward a cell of the blackboard.
class LookAtCharacterToBoardPieceAction : public ActionOf<LookAtCharacterToBoardPieceActionData> {
  ENGINE_TYPE(LookAtCharacterToBoardPieceAction, ActionOf<LookAtCharacterToBoardPieceActionData>)

 public:
  bool rotating = false;
  Ref<Match3BoardPiece> piece;

  void OnEnter() override;
  void OnUpdate() override;
};

/// Where the cells of the board stand in a character's layer.
class CharacterProjection {
 public:
  /// The cell's world point, shifted by a quarter of the character's size, seen from the
  /// character's layer.
  static Vec3 CellInLayer(int row, int column, Ref<quillmoor::Character> character);
  /// The turn about the depth axis that faces the character toward a world point.
  static float FacingDegrees(Vec3 target, Ref<quillmoor::Character> character);
};

}  // namespace quillmoor
