#pragma once

#include "game/Game.h"

namespace quillmoor {

class ITransaction;

enum class RewardStatus { NotProcessed, ProcessedAndFailed, ProcessedAndSucceeded };

/// How the opener of a prize popup follows it.
struct CaptureGrantRewardPopupEvents {
  Event<> OnGrantRewardPopupSuccess;  ///< Before the chest appears.
  Event<> OnGrantRewardPopupClosed;   ///< Also after a failure.
};

/// What a prize popup is opened with, as its first parameter.
class PrizePopupConfig : public Object {
 public:
  /// For a reward that the popup is to grant itself; it tells `listener`, or a new one, of the
  /// popup's events.
  static Shared<PrizePopupConfig> Granting(
      Shared<RewardData> reward, std::string title = {},
      Shared<CaptureGrantRewardPopupEvents> listener = nullptr);
  /// Opens the popup when the window manager is ready.
  void Open(std::string_view windowId = "GrantRewardPopup");

  RewardStatus rewardStatus = RewardStatus::NotProcessed;
  Shared<RewardData> rewardToGrant;  ///< What is shown.
  Shared<ITransaction> transaction;  ///< What is consumed: the same, or the purchase that holds it.
  Shared<CaptureGrantRewardPopupEvents> listenerForGrantPopupEvents;
  Shared<RewardService> rewardService;
  std::string popupMessage;  ///< The title, already localized.
  bool onWindowPreHideShowIHideableGroup = true;
};

}  // namespace quillmoor
