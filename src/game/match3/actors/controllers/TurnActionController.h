#pragma once

#include "game/match3/actors/controllers/AbstractActionController.h"

namespace quillmoor {

class VeltrinBaseBehaviour;

/// Gives a board actor its turn every given number of player moves, after some extra moves before
/// the first, up to a number of acts; moves go on counting while the actor acts.
class TurnActionController : public AbstractActionController {
  ENGINE_TYPE(TurnActionController, AbstractActionController)

 public:
  int repeatActionInvokeMaxTimes = 0;  ///< 0 or less for no limit.
  int waitNturnsBeforeFirstActionInvocation = 0;
  bool desactivatedOnWinGame = true;
  int doActionAfterTurns = 0;  ///< Moves between two acts.
  int countUntilNextMove = 0;  ///< Moves left until the next act.
  int actionsLaunched = -1;    ///< Acts left; -1 for no limit.
  bool isActive = true;
  bool hasEarlyActivation = false;
  bool isSubscribedToNewMove = false;
  bool isCharActing = false;
  bool isWaitingToManageAction = false;

  void SetTurnsNumber(int turnsNumber) { countUntilNextMove = doActionAfterTurns - turnsNumber; }
  Shared<DestroyTilesPair> GetTilePairIfExists() override;
  void ManageAction() override;
  void Enable() override;
  void Disable() override;
  void ResetCounterData() override;
  void HandleOnReservationDropped() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void EnableOnNewMove();
  void DisableOnNewMove();
  void HandleOnNewMove();
  void HandleOnWinGame();
  void HandleOnInputEnabledEarly(Ref<VeltrinBaseBehaviour> behaviour);
  void HandleOnActionStarted(Ref<AbstractBaseBehaviour> behaviour);
  void HandleOnOwnActionFinished(Ref<AbstractBaseBehaviour> behaviour);
  Routine DelayedManageAction(float delay);

  bool _limitReached = false;  ///< The last allowed act was asked for: counting stays off.
};

}  // namespace quillmoor
