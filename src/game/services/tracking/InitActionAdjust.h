#pragma once

#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Starts install attribution for players who are old enough.
class InitActionAdjust : public InitAction {
  ENGINE_TYPE(InitActionAdjust, InitAction)

 public:
  InitActionAdjust()
      : InitAction({"InitActionMemoryCard", "InitActionMarro",
                    "InitActionAppTrackingTransparencyService"}) {}

  /// Sets the attribution's session parameters and starts it; for players of 13 or more.
  static void InitializeAdjust();
  /// The game's codes at the attribution service, for each store: settings of that account.
  static std::string googleApplicationCode();
  static std::string appleApplicationCode();

  Routine Perform() override;
};

}  // namespace quillmoor
