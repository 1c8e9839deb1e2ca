#pragma once

#include "game/startup/states/StateMachine.h"
#include "game/ui/windows/tophud/HudElement.h"

namespace quillmoor {

class GrantRewardPopupChestController;
class GrantRewardPopupPrize;
class PrizePopup;

/// A stage of a prize popup's show.
class PrizePopupState : public State {
 public:
  explicit PrizePopupState(Ref<PrizePopup> popup) : _popup(popup) {}
  void Exit() override;

 protected:
  template <class Next>
  void GoTo() {
    _stateMachine->SetState(MakeShared<Next>(_popup));
  }
  /// Ends the show and closes the popup.
  void Finish();
  /// In place of what the popup showed before.
  void ShowCounters(HudElement elements);

  Ref<PrizePopup> _popup;
};

/// The chest arrives and opens.
class ShowChestPrizePopupState : public PrizePopupState {
 public:
  ShowChestPrizePopupState(Ref<PrizePopup> popup, Ref<GrantRewardPopupChestController> chest)
      : PrizePopupState(popup), _chest(chest) {}
  void Enter() override;

 private:
  Ref<GrantRewardPopupChestController> _chest;
};

/// The prizes appear, and wait for a tap once all are there.
class ShowPrizesPrizePopupState : public PrizePopupState {
 public:
  using PrizePopupState::PrizePopupState;
  void Enter() override;

 private:
  void OnPrizeShown(Ref<GrantRewardPopupPrize> prize);
  void OnScrimPressed();

  std::set<Ref<GrantRewardPopupPrize>> _prizes;  ///< Still appearing.
};

/// The prizes fly to their counters.
class ExitPrizePopupState : public PrizePopupState {
 public:
  using PrizePopupState::PrizePopupState;
  void Enter() override;

 private:
  void OnPrizeLanded(Ref<GrantRewardPopupPrize> prize);

  std::set<Ref<GrantRewardPopupPrize>> _prizes;  ///< Still flying.
};

/// A decoration among the prizes gets a moment of its own.
class ShowPremiumDecoPrizePopupState : public PrizePopupState {
 public:
  using PrizePopupState::PrizePopupState;
  void Enter() override;

 private:
  void OnScrimPressed();
};

}  // namespace quillmoor
