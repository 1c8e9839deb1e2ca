#pragma once

#include "game/Game.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"

namespace quillmoor {

class AbstractBaseBehaviourActor;

/// A board actor whose act is composed in its template: the actors on its object run one after
/// another, and the helpers beside them make the board changes that the actors' final logics ask
/// for when a thrown or moved object arrives.
class VeltrinBaseBehaviour : public AbstractBaseBehaviour {
  ENGINE_TYPE(VeltrinBaseBehaviour, AbstractBaseBehaviour)

 public:
  /// Stored as a number in templates.
  enum class FinalLogic {
    SpawnTile = 0,
    DestroyTile = 1,
    RemoveBoardPiece = 2,
    SteppedShot = 3,
    ExtendBoard = 4,
    ResetTargetUICounter = 5,
    None = 10,
  };

  static inline Event<Ref<VeltrinBaseBehaviour>> OnActorActionPreFinished;
  static inline Event<Ref<VeltrinBaseBehaviour>> OnActionDisabled;
  static inline Event<Ref<VeltrinBaseBehaviour>> OnInputEnabledEarly;
  static inline Event<Ref<VeltrinBaseBehaviour>, Ref<Match3BoardPiece>> OnTileSpawnNeeded;
  static inline Event<Ref<VeltrinBaseBehaviour>, Ref<Match3BoardPiece>> OnTileDestructionNeeded;
  static inline Event<Ref<VeltrinBaseBehaviour>, Ref<Match3BoardPiece>> OnBoardPieceRemovalNeeded;
  static inline Event<Ref<VeltrinBaseBehaviour>, Ref<Match3BoardPiece>, Vec3> OnSteppedShotNeeded;
  static inline Event<Ref<VeltrinBaseBehaviour>> OnExtendBoardNeeded;
  static inline Event<Ref<VeltrinBaseBehaviour>> OnResetTargetUICounter;

  std::vector<Ref<AbstractBaseBehaviourActor>> behaviourActors;  ///< In the order they run.
  int maxActionsToExecute = 0;                                   ///< -1 for no limit.
  std::vector<Ref<Match3BoardPiece>> targetPieces;
  std::optional<std::vector<Ref<Transform>>> targetCharacters;  ///< None until first chosen.
  bool behaviourBlocksInput = true;
  int turnCount = 0;
  int position = 0;
  int currentActionsExecuted = 0;
  bool isDisabled = false;
  bool hasEnabledInputEarly = false;
  bool isUIPanelActive = true;

  int TurnCount() const { return turnCount; }

  void SeekTarget(std::vector<std::vector<Ref<AbstractTile>>> candidates) override;
  void DoAction() override;
  void InitComponent(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void DisableBehaviour() override;
  void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void Die() override;
  void InitActionState() override;
  void UpdateActionState() override;
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;

  /// Gives the swap input back before the act is over.
  void EnableInputEarly();
  /// Raises the event of a final logic. `parameters` holds the target piece, then the travelling
  /// object's transform, where the logic needs them.
  void FinalLogicChooser(FinalLogic finalLogic, const ValueList& parameters);

  void RaiseTileSpawnNeeded(Ref<Match3BoardPiece> piece);
  void RaiseTileDestructionNeeded(Ref<Match3BoardPiece> piece);
  void RaiseBoardPieceRemovalNeeded(Ref<Match3BoardPiece> piece);
  void RaiseSteppedShotNeeded(Ref<Match3BoardPiece> piece, Vec3 originPosition);
  void RaiseExtendBoardNeeded();
  void RaiseResetTargetUICounter();

 private:
  Routine LogicChain();
};

}  // namespace quillmoor
