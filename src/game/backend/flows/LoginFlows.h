#pragma once

#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class AbstractSignInWithAppleService;
class FacebookService;

/// What follows a social-network log-in once the save has been synchronised.
class IFacebookLoginFlow : public Object {
 public:
  Event<Shared<IFacebookLoginFlow>> OnFacebookLoginFlowComplete;
};

/// What follows an Apple log-in once the save has been synchronised.
class ISignInWithAppleLoginFlow : public Object {
 public:
  Event<Shared<ISignInWithAppleLoginFlow>> OnSignInWithAppleLoginFlowComplete;
};

/// The first social-network log-in: the success popup with the prize, then the prize itself.
class FacebookLoginWithPrizeFlow : public IFacebookLoginFlow, public IPopupProvider {
 public:
  explicit FacebookLoginWithPrizeFlow(Shared<RewardData> rewardData);
  ~FacebookLoginWithPrizeFlow() override;

  /// Joins the popup queue and shows the success popup. Subscribe to the completion first.
  void StartFlow();
  bool HasPopupForLocation(PopupLocation) override { return false; }
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void OnConfirmationPopupHasBeenPressed();
  void EndFlow();

 private:
  bool _registered = false;
  Shared<RewardData> _rewardData;
  Shared<MemoryCard> _memoryCard;
  Shared<CaptureGrantRewardPopupEvents> _captureGrantRewardPopupEvents;
  Action<bool> _actionToCallOnceFacebookLoginWithPrizeFlowComplete;
};

/// A later log-in, to a social network or to Apple: the success popup alone, at the top of the
/// popup queue. The flow completes once: when the popup's button is pressed, or at once when the
/// player did not ask for the log-in. Each log-in keeps the popup queue's completion handler under
/// its own name, and calls it as it completes.
class ReconnectionLoginFlow : public IPopupProvider {
 public:
  /// Joins the popup queue and shows the success popup. Subscribe to the completion first.
  void StartFlow();
  bool HasPopupForLocation(PopupLocation) override { return true; }
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void OnConfirmationPopupHasBeenPressed() { Complete(); }

 protected:
  /// `popup` is the success popup's window, and `confirmed` the event of its button.
  ReconnectionLoginFlow(std::string_view popup, Event<>& confirmed)
      : _popup(popup), _confirmed(confirmed) {}
  /// What the popup queue's showing does: keeps its completion handler in `kept`, and starts.
  void Display(Action<bool>& kept, Action<bool> onDisplayCompleted);

 private:
  /// This flow, shared.
  virtual Shared<IPopupProvider> Self() = 0;
  /// What starting this log-in does; false when the player did not ask for it.
  virtual bool Reconnect() = 0;
  /// Calls this log-in's completion handler and tells its listeners that the flow has completed.
  virtual void FlowComplete() = 0;
  void Complete();

  std::string_view _popup;
  Event<>& _confirmed;
  bool _registered = false;
  bool _completed = false;
};

/// A later social-network log-in.
class FacebookLoginWithoutPrizeFlow : public IFacebookLoginFlow, public ReconnectionLoginFlow {
 public:
  FacebookLoginWithoutPrizeFlow();
  ~FacebookLoginWithoutPrizeFlow() override;

  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 private:
  Shared<IPopupProvider> Self() override { return SharedFrom(this); }
  bool Reconnect() override;
  void FlowComplete() override;

  Shared<FacebookService> _facebookService;
  Shared<MemoryCard> _memoryCard;
  Action<bool> _actionToCallOnceFacebookLoginWithoutPrizeFlowComplete;
};

/// An Apple log-in.
class SignInWithAppleLoginFlow : public ISignInWithAppleLoginFlow, public ReconnectionLoginFlow {
 public:
  static inline Event<Shared<SignInWithAppleLoginFlow>> OnSignInWithAppleLoginFlowStarted;

  SignInWithAppleLoginFlow();
  ~SignInWithAppleLoginFlow() override;

  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 private:
  Shared<IPopupProvider> Self() override { return SharedFrom(this); }
  bool Reconnect() override;
  void FlowComplete() override;

  Shared<AbstractSignInWithAppleService> _signInWithAppleService;
  Action<bool> _actionToCallOnceSignInWithAppleFlowComplete;
};

}  // namespace quillmoor
