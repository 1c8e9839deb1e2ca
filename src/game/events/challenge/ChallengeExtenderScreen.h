#pragma once

#include "game/events/match3/EventMatch3ExtenderScreen.h"

namespace quillmoor {

/// The extra-moves screen while the notice board runs: it lists the tasks that this level has
/// moved, which a lost level would not count.
class EventMatch3ChallengeExtenderScreen : public EventMatch3ExtenderScreen {
  ENGINE_TYPE(EventMatch3ChallengeExtenderScreen, EventMatch3ExtenderScreen)

 public:
  /// The window used in place of the event extender screen while a challenge offers moves.
  static constexpr char WINDOW_ID[] = "NivoraChallengeExtenderScreen";

 protected:
  void AddEventObjectives() override;
};

}  // namespace quillmoor
