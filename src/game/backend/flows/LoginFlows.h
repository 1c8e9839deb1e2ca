#pragma once

#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class AbstractSignInWithAppleService;
class FacebookService;
class MemoryCard;
class RewardData;
struct CaptureGrantRewardPopupEvents;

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

/// A later social-network log-in: the success popup alone.
class FacebookLoginWithoutPrizeFlow : public IFacebookLoginFlow, public IPopupProvider {
 public:
  FacebookLoginWithoutPrizeFlow();
  ~FacebookLoginWithoutPrizeFlow() override;

  void StartFlow();
  bool HasPopupForLocation(PopupLocation) override { return true; }
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void OnConfirmationPopupHasBeenPressed() { Complete(); }

 private:
  void Complete();

  bool _registered = false;
  bool _completed = false;
  Shared<FacebookService> _facebookService;
  Shared<MemoryCard> _memoryCard;
  Action<bool> _actionToCallOnceFacebookLoginWithoutPrizeFlowComplete;
};

/// An Apple log-in: the success popup alone.
class SignInWithAppleLoginFlow : public ISignInWithAppleLoginFlow, public IPopupProvider {
 public:
  static inline Event<Shared<SignInWithAppleLoginFlow>> OnSignInWithAppleLoginFlowStarted;

  SignInWithAppleLoginFlow();
  ~SignInWithAppleLoginFlow() override;

  void StartFlow();
  bool HasPopupForLocation(PopupLocation) override { return true; }
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void OnConfirmationPopupHasBeenPressed() { Complete(); }

 private:
  void Complete();

  bool _registered = false;
  bool _completed = false;
  Shared<AbstractSignInWithAppleService> _signInWithAppleService;
  Action<bool> _actionToCallOnceSignInWithAppleFlowComplete;
};

}  // namespace quillmoor
