/*
 * Runs a board actor's act as a chain of steps and holds back other activity on the board
 * meanwhile. DoAction only changes the state; EnterActionState then stops shuffling and hints,
 * blocks input if asked to, turns the controller off and starts LogicChain, which runs the steps
 * in order and returns to idle. ExitActionState lifts the blocks and turns the controller on again
 * unless the behaviour is disabled or has used up its acts. UpdateFromJson spreads the actor's
 * record over the steps and components, and FinalLogicChooser turns a chosen effect into an event
 * for the helpers.
 */
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"

#include "engine/reflect/Describe.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/actors/controllers/CollectTilesActionController.h"
#include "game/match3/actors/veltrin/AbstractBaseBehaviourActor.h"
#include "game/match3/actors/veltrin/actors/MoveCharactersAroundBaseBehaviorActor.h"
#include "game/match3/actors/veltrin/actors/SelectTargetsBaseBehaviourActor.h"
#include "game/match3/actors/veltrin/actors/ThrowFakeTileAtBaseBehaviourActor.h"
#include "game/match3/actors/veltrin/helpers/BoardChangeHelpers.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/counters/UICounterPanelConfigurator.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(VeltrinBaseBehaviour) {
  ENGINE_FIELDS(behaviourActors, behaviourBlocksInput);
  ENGINE_METHODS(DoAction, DisableBehaviour, Die, EnableInputEarly);
}

namespace {

// This and the two lookups below give null without a manager, so callers test the result before
// using it.
Ref<AbstractTileSwitchInput> SwitchInput() {
  if (!Match3Manager::IsInstanceValid()) return nullptr;
  return Match3Manager::Instance()->tileSwitchInput;
}

Ref<BoardShuffleController> Shuffler() {
  if (!Match3Manager::IsInstanceValid()) return nullptr;
  return Match3Manager::Instance()->boardShuffleController;
}

Ref<HintsController> Hints() {
  if (!Match3Manager::IsInstanceValid()) return nullptr;
  return Match3Manager::Instance()->hintsController;
}

/// Calls `apply` with each of the actors that is a `T`.
template <typename T, typename Apply>
void ForEachActorOf(const std::vector<Ref<AbstractBaseBehaviourActor>>& actors, Apply apply) {
  for (const auto& actor : actors) {
    if (const Ref<T> typed = actor.template As<T>()) apply(typed);
  }
}

}  // namespace

void VeltrinBaseBehaviour::SeekTarget(std::vector<std::vector<Ref<AbstractTile>>>) {}
void VeltrinBaseBehaviour::InitActionState() {}
void VeltrinBaseBehaviour::UpdateActionState() {}

void VeltrinBaseBehaviour::DoAction() { ChangeStateToAction(); }

void VeltrinBaseBehaviour::InitComponent(Shared<AbstractCharacterSerializer> jsonData,
                                         int boardNumber) {
  AbstractBaseBehaviour::InitComponent(jsonData, boardNumber);
  targetPieces.clear();
  currentActionsExecuted = 0;
  isDisabled = false;
  hasEnabledInputEarly = false;
  isUIPanelActive = true;
  // The steps come last, so they start from a behaviour whose own state has already been reset.
  for (const auto& actor : behaviourActors) {
    if (actor) actor->InitComponent(jsonData, boardNumber);
  }
}

void VeltrinBaseBehaviour::UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData,
                                          int boardNumber) {
  AbstractBaseBehaviour::UpdateFromJson(jsonData, boardNumber);
  const auto record = jsonData.As<CharacterCollectSerializer>();
  if (!record)
    throw std::runtime_error(fmt::format("{} needs a collect record of its actor", Name()));
  position = record->position;
  const Shared<DestroyTilesPair> goal = record->destroyTilePair;
  const auto blackBoard = BlackBoard::Instance();
  // The number is changed in the pair that the record holds, so this has to come before the pair
  // is cloned or handed to the condition below.
  if (goal && blackBoard)
    goal->numberRequired = CharacterCollectSerializer::NumberRequired(
        goal->numberRequired, record->recipeOffset, static_cast<int>(blackBoard->difficulty),
        blackBoard->isRestart);

  Ref<CharacterDestroyTilesCondition> condition;
  // The condition is looked up on the parent object, not on this one; an actor without a parent
  // has none.
  if (const Ref<Transform> parent = transform->Parent())
    condition = parent->sceneObject->GetComponent<CharacterDestroyTilesCondition>();
  if (condition) condition->inmortal = record->isInmortal;
  if (goal && !goal->isByColor && uICounterPanelConfigurator &&
      uICounterPanelConfigurator->uiCounterPanelData)
    uICounterPanelConfigurator->uiCounterPanelData->gemIcon = goal->uiSprite();
  if (record->isInmortal) {
    // An immortal actor's goal goes to its collect controller as a separate copy, while a mortal
    // one's condition shares the record's pair.
    if (const auto collect = GetComponent<CollectTilesActionController>(); collect && goal)
      collect->tilePair = goal->Clone();
  } else if (condition) {
    condition->tilePair = goal;
  }

  // Each optional part of the record is copied only when its flag is set; otherwise the steps keep
  // the values they had.
  if (record->selectTargetIsActive) {
    const auto& select = record->characterSelectTarget;
    ForEachActorOf<SelectTargetsBaseBehaviourActor>(behaviourActors, [&](auto selector) {
      selector->ammountOfTargets = select.ammountOfTarget;
      selector->useAllBoard = select.useAllBoard;
      selector->priorizeTilesInPossibleMatch = select.priorizeTilesInPossibleMatch;
      selector->targetNormalTilesWhenNoTarget = select.targetNormalTilesWhenNoTarget;
      selector->seekTargetsData = select.seekTargetsData;
      selector->zoneFilters = select.zoneFilters;
    });
  }
  if (record->moveCharactersAroundIsActive) {
    const auto& move = record->charactersMoveCharactersAround;
    ForEachActorOf<MoveCharactersAroundBaseBehaviorActor>(behaviourActors, [&](auto mover) {
      mover->isRandomOrder = move.isRandomOrder;
      mover->moveCharacterToCoords = move.moveCharacterToCoords;
      mover->totalMovements = static_cast<int>(move.moveCharacterToCoords.size());
    });
  }
  if (record->expandBoardIsActive) {
    if (const auto expander = GetComponent<ExpandBoardBaseBehaviourHelper>())
      expander->zonesToExpand = record->characterExpandBoardSerializer.zonesToExpand;
  }
  if (record->throwGraphicAtCharacterIsActive) {
    const auto& throwing = record->throwGraphicAtCharacterSerializer;
    ForEachActorOf<ThrowGraphicAtCharacterBaseBehaviourActor>(behaviourActors, [&](auto thrower) {
      thrower->actions = throwing.actions;
      thrower->turns = throwing.turns;
      thrower->parameters = throwing.parameters;
    });
  }
  maxActionsToExecute = record->maxActionsExecutions;
}

// Input and shuffling are blocked under `this`, and ExitActionState releases them with the same
// key, so a block added here needs its counterpart there.
void VeltrinBaseBehaviour::EnterActionState(const ValueMap&) {
  if (behaviourBlocksInput)
    if (const auto input = SwitchInput()) input->DisableInput(this);
  if (const auto shuffler = Shuffler()) shuffler->BlockShuffle(this);
  if (const auto hints = Hints()) hints->StopHintTiles(this, false);
  // A disabled behaviour has already had its controller and panel turned off by DisableBehaviour.
  if (!isDisabled) {
    if (actionController) actionController->Disable();
    if (uiCounterPanel && isUIPanelActive) {
      uiCounterPanel->BlockUIPanel();
      isUIPanelActive = false;
    }
  }
  if (actionController) {
    actionController->StartRoutine(LogicChain());
  } else {
    StartRoutine(LogicChain());
  }
}

Routine VeltrinBaseBehaviour::LogicChain() {
  ++turnCount;
  // The list is read anew at each step: a step may add to it.
  for (size_t i = 0; i < behaviourActors.size(); ++i) {
    // Keeps its own reference because the list may grow during the wait. The loop below also tests
    // the reference, so a step that is destroyed while acting does not hold up the chain.
    const Ref<AbstractBaseBehaviourActor> actor = behaviourActors[i];
    if (!actor) continue;
    actor->DoAction();
    while (actor && actor->isDoingAction) co_await NextFrame();
  }
  // Even a behaviour with no steps stays in the action state for a frame, so it does not leave the
  // state while still entering it.
  co_await NextFrame();
  // Has to come before the change to idle, because ExitActionState compares this count with the
  // maximum.
  ++currentActionsExecuted;
  ChangeStateToIdle();
}

void VeltrinBaseBehaviour::ExitActionState(Shared<FSMState>) {
  // EnableInputEarly has already given the input back, so it is not released a second time; the
  // flag is lowered for the next act.
  if (hasEnabledInputEarly) {
    hasEnabledInputEarly = false;
  } else if (behaviourBlocksInput) {
    if (const auto input = SwitchInput()) input->EnableInput(this);
  }
  if (const auto shuffler = Shuffler()) shuffler->UnblockShuffle(this);
  if (const auto hints = Hints()) hints->ShowHint(this, false);
  // Raised before the test below, so a listener that disables the behaviour here keeps the
  // controller off.
  OnActorActionPreFinished(this);
  // With a maximum of 2 the controller comes back after the first act, as 1 < 2, and stays off
  // after the second; -1 means no limit.
  if (!isDisabled && (maxActionsToExecute == -1 || currentActionsExecuted < maxActionsToExecute)) {
    if (actionController) actionController->Enable();
    if (uiCounterPanel && !isUIPanelActive) {
      uiCounterPanel->UnBlockUIPanel();
      isUIPanelActive = true;
    }
  }
  if (characterBehaviour) characterBehaviour->RaiseOnCharacterDone();
}

void VeltrinBaseBehaviour::DisableBehaviour() {
  AbstractBaseBehaviour::DisableBehaviour();
  isDisabled = true;
  if (actionController) actionController->Disable();
  // isUIPanelActive records whether the panel is blocked, so disabling during an act does not
  // block it twice.
  if (uiCounterPanel && isUIPanelActive) {
    uiCounterPanel->BlockUIPanel();
    isUIPanelActive = false;
  }
  OnActionDisabled(this);
}

void VeltrinBaseBehaviour::Die() {
  AbstractBaseBehaviour::Die();
  if (characterBehaviour) characterBehaviour->Die();
  ChangeStateToDead();
}

// Lets the player move before the act is over. The flag tells ExitActionState not to release the
// input again, and the event makes a TurnActionController start counting moves at once. The event
// is raised only when this behaviour blocks input.
void VeltrinBaseBehaviour::EnableInputEarly() {
  hasEnabledInputEarly = true;
  if (!behaviourBlocksInput) return;
  if (const auto input = SwitchInput()) input->EnableInput(this);
  OnInputEnabledEarly(this);
}

void VeltrinBaseBehaviour::FinalLogicChooser(FinalLogic finalLogic, const ValueList& parameters) {
  // Looked up only by the cases that need a piece, so extending the board or resetting the counter
  // with no parameters logs no warning.
  const auto piece = [&]() -> Ref<Match3BoardPiece> {
    if (parameters.empty()) {
      Log::Warning("{}: the final logic {} needs a target piece", Name(), EnumName(finalLogic));
      return nullptr;
    }
    return parameters[0].As<Ref<Match3BoardPiece>>();
  };
  switch (finalLogic) {
    case FinalLogic::SpawnTile:
      if (const auto target = piece()) RaiseTileSpawnNeeded(target);
      break;
    case FinalLogic::DestroyTile:
      if (const auto target = piece()) RaiseTileDestructionNeeded(target);
      break;
    case FinalLogic::RemoveBoardPiece:
      if (const auto target = piece()) RaiseBoardPieceRemovalNeeded(target);
      break;
    // Needs two parameters, the target piece and then the transform the shot starts from; without
    // the second, nothing is raised.
    case FinalLogic::SteppedShot: {
      const auto target = piece();
      const Ref<Transform> origin =
          parameters.size() > 1 ? parameters[1].As<Ref<Transform>>() : nullptr;
      if (target && origin) RaiseSteppedShotNeeded(target, origin->Position());
      break;
    }
    case FinalLogic::ExtendBoard:
      RaiseExtendBoardNeeded();
      break;
    case FinalLogic::ResetTargetUICounter:
      RaiseResetTargetUICounter();
      break;
    case FinalLogic::None:
      break;
  }
}

// The events are shared by all behaviours, so `this` goes first to let a listener tell whether the
// request comes from its own.
void VeltrinBaseBehaviour::RaiseTileSpawnNeeded(Ref<Match3BoardPiece> piece) {
  OnTileSpawnNeeded(this, piece);
}
void VeltrinBaseBehaviour::RaiseTileDestructionNeeded(Ref<Match3BoardPiece> piece) {
  OnTileDestructionNeeded(this, piece);
}
void VeltrinBaseBehaviour::RaiseBoardPieceRemovalNeeded(Ref<Match3BoardPiece> piece) {
  OnBoardPieceRemovalNeeded(this, piece);
}
void VeltrinBaseBehaviour::RaiseSteppedShotNeeded(Ref<Match3BoardPiece> piece,
                                                  Vec3 originPosition) {
  OnSteppedShotNeeded(this, piece, originPosition);
}
void VeltrinBaseBehaviour::RaiseExtendBoardNeeded() { OnExtendBoardNeeded(this); }
void VeltrinBaseBehaviour::RaiseResetTargetUICounter() { OnResetTargetUICounter(this); }

}  // namespace quillmoor
