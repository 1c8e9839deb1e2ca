#pragma once

#include "engine/json/Json.h"
#include "engine/reflect/Value.h"
#include "game/match3/levels/actions/TileSpawnInfo.h"

namespace quillmoor {

class Character;

/// What must have happened before an action may run.
enum class BoardEvents { None, OnBoardInitiated, OnGameStarted, OnNewMove };

/// A position on a character's blackboard.
enum class ActionKey { currentBoardPiece, prevBoardPiece, nextBoardPiece, boardSize };

/// The settings that every kind of action has. Each kind's record adds its own described fields.
class AbstractActionData : public Object {
  ENGINE_TYPE(AbstractActionData, Object)

 public:
  using TileSpawnInfo = quillmoor::TileSpawnInfo;
  using TileSpawnData = quillmoor::TileSpawnData;

  std::string actionName;
  float enterAfterDelay = 0;
  bool destroyAfterExecute = false;
  int executeAfterLoops = 0;  ///< Skipped before that many passes; negative for no condition.
  std::string executeOnKey;   ///< Skipped unless that blackboard entry is true.
  BoardEvents executeOnEvent = BoardEvents::None;
  std::string keyForManageData;   ///< Replaces the kind's usual blackboard entry.
  std::string keySettedOnFinish;  ///< Set to true as the action finishes.

  // These are not stored.
  bool showInLevelEditor = false;
  bool needAnimator = false;
  bool isShowingInEditor = false;
  Ref<Animator> animtorController;

  virtual void InitFlags() { showInLevelEditor = needAnimator = false; }
  virtual void ShowingInEditor() { isShowingInEditor = true; }
  virtual void SetAnimator(Ref<Animator> animator) { animtorController = animator; }
  virtual Json Serialize() const;
  virtual void Deserialize(const Json& jsonData);
  virtual std::string GetName() const;

  /// Positions as {"x", "y"} objects. An empty list is written as the one position (0, 0).
  static Json ListVector2ToSerilizeList(const std::vector<Vec2>& positions);
  static std::vector<Vec2> SerializeListToListVector2(const Json& value);
};

/// One scripted step of a character on the board. Documents name a kind by its `FullName`.
/// Positions on the blackboard are `Vec2`s of (column, row).
class AbstractAction : public Component {
  ENGINE_TYPE(AbstractAction, Component)

 public:
  using AbstractActionData = quillmoor::AbstractActionData;

  static constexpr Vec2 defaultVector{-1, -1};  ///< No position.
  static constexpr const char* boardPathKey = "boardPath";
  static constexpr const char* prevBoardPieceKey = "prevBoardPiece";
  static constexpr const char* boardPieceKey = "boardPiece";
  static constexpr const char* nextBoardPieceKey = "nextBoardPiece";
  static constexpr const char* sizeOnBoardKey = "sizeOnBoard";
  static constexpr const char* changeStateKey = "changedState";

  static std::string GetKeyString(ActionKey key);

  Event<> OnFinishAction;
  Event<> OnDataInitialized;
  Shared<AbstractActionData> editorData;  ///< As it was read.
  Shared<AbstractActionData> data;        ///< The working copy.

  virtual void InitComponent();
  virtual void InitData();
  virtual void DestroyComponent();
  virtual void OnEnter() { executing = true; }
  virtual void OnUpdate() {}
  virtual void OnExit() {}
  virtual void ForcedStateEnter() { executing = true; }
  virtual void ForcedStateExit() { executing = false; }
  /// Does nothing unless the action is executing.
  virtual void RaiseOnFinishAction();
  virtual std::string GetName() const;
  /// An object whose one member is the kind's name with its record.
  virtual Json Serialize() const;
  virtual void Deserialize(const Json& jsonData);

  Ref<quillmoor::Character> Character();
  bool CanExecute() const { return canExecute; }
  bool IsExecuting() const { return executing; }
  bool IsInitiated() const { return initiated; }
  /// While an action is pending the level cannot be lost.
  void SetPendingAction(bool pending);

  void SetTemporalData(std::string_view key, Value value);
  Value GetTemporalData(std::string_view key);
  template <class T>
  T GetTemporalData(std::string_view key, T fallback) {
    return GetTemporalData(key).As<T>(std::move(fallback));
  }

 protected:
  /// A record of the kind, with its defaults.
  virtual Shared<AbstractActionData> NewData() const = 0;
  void OnDestroy() override { DestroyComponent(); }

 private:
  Ref<quillmoor::Character> character;
  bool canExecute = true;
  bool executing = false;
  bool initiated = false;
  bool hasPendingAction = false;
};

/// An action whose record is a `RecordType`: it makes the record with its defaults, and `Data()`
/// reads the working copy as that kind. `Parent` is the action it refines, if any; a refining
/// action's record derives from its parent's.
template <class RecordType, class Parent = AbstractAction>
class ActionOf : public Parent {
 protected:
  Shared<AbstractActionData> NewData() const override { return MakeShared<RecordType>(); }
  RecordType& Data() { return *this->data.template As<RecordType>(); }
  const RecordType& Data() const { return *this->data.template As<RecordType>(); }
};

}  // namespace quillmoor
