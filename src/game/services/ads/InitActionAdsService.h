#pragma once

#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service that places advertisements.
class InitActionAdsService : public InitAction {
  ENGINE_TYPE(InitActionAdsService, InitAction)

 public:
  InitActionAdsService()
      : InitAction({"InitActionTimeService", "InitActionMemoryCard", "InitActionRewardService",
                    "InitActionGameConfig", "InitActionMarro", "InitActionEventService",
                    "InitActionCCPA", "InitActionAppTrackingTransparencyService"}) {}

  /// Builds and registers the ads service, if it is not there yet.
  static void CreateAdsService();

  Routine Perform() override;
};

}  // namespace quillmoor
