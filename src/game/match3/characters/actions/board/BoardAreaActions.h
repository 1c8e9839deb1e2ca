#pragma once

#include "game/match3/characters/actions/StoredSettings.h"

namespace quillmoor {

enum class SelectTypes { BoardSize, CharacterSize, SpecificSize };

/// The size of an area: the board's, the character's, or one of its own.
struct SizeOnBoard {
  ENGINE_STRUCT(SizeOnBoard)

  SelectTypes type = SelectTypes::BoardSize;
  int xSize = 0;
  int ySize = 0;
  Ref<quillmoor::Character> character;  ///< Not stored.

  Vec2 GetSize() const;
  void SetCharacter(Ref<quillmoor::Character> owner) { character = owner; }
  static const StoredSettings<SizeOnBoard> kSettings;
  Json Serialize() const;
  void Deserialize(const Json& value);
};

class SelectBoardPieceActionData : public StoredRecord<SelectBoardPieceActionData> {
  ENGINE_TYPE(SelectBoardPieceActionData, StoredRecord<SelectBoardPieceActionData>)

 public:
  bool loop = false;
  bool random = false;
  std::vector<Vec2> positionsOnBoard;

  static const StoredSettings<SelectBoardPieceActionData> kSettings;
  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// Steps through a list of positions, writing the current, previous and next ones and the whole
/// list as the path.
class SelectBoardPieceAction : public ActionOf<SelectBoardPieceActionData> {
  ENGINE_TYPE(SelectBoardPieceAction, ActionOf<SelectBoardPieceActionData>)

 public:
  int currentPositionIndex = -1;

  void InitData() override;
  void InitComponent() override;
  void OnEnter() override;
  bool SelectNext();

 private:
  int Following(int index) const;
  Vec2 At(int index) const;

  Shared<std::vector<Vec2>> positions = MakeShared<std::vector<Vec2>>();
};

class SelectSizeOnBoardActionData : public StoredRecord<SelectSizeOnBoardActionData> {
  ENGINE_TYPE(SelectSizeOnBoardActionData, StoredRecord<SelectSizeOnBoardActionData>)

 public:
  SelectTypes type = SelectTypes::BoardSize;
  int xSize = 0;
  int ySize = 0;

  static const StoredSettings<SelectSizeOnBoardActionData> kSettings;
};

/// Writes the size of the character's area once the board is shown.
class SelectSizeOnBoardAction : public ActionOf<SelectSizeOnBoardActionData> {
  ENGINE_TYPE(SelectSizeOnBoardAction, ActionOf<SelectSizeOnBoardActionData>)

 public:
  bool boardInitied = false;

  void InitComponent() override;
  void DestroyComponent() override;
  void OnUpdate() override;
};

class LockUnlockBoardActionData : public StoredRecord<LockUnlockBoardActionData> {
  ENGINE_TYPE(LockUnlockBoardActionData, StoredRecord<LockUnlockBoardActionData>)

 public:
  ActionKey boardPieceKey = ActionKey::currentBoardPiece;
  SizeOnBoard size;
  bool unlock = false;
  bool setAllowFall = true;
  bool setEmpty = false;
  bool updateRender = true;

  static const StoredSettings<LockUnlockBoardActionData> kSettings;
  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// Closes the cells under an area to falling tiles (or marks them empty), or opens them again.
class LockUnlockBoardAction : public ActionOf<LockUnlockBoardActionData> {
  ENGINE_TYPE(LockUnlockBoardAction, ActionOf<LockUnlockBoardActionData>)

 public:
  void InitComponent() override;
  void OnEnter() override;
};

}  // namespace quillmoor
