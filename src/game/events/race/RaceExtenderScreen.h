#pragma once

#include "game/events/match3/EventMatch3ExtenderScreen.h"

namespace quillmoor {

/// The extra-moves screen while a race runs: it shows the seals this level has gathered, which a
/// lost level would lose.
class EventMatch3RaceExtenderScreen : public EventMatch3ExtenderScreen {
  ENGINE_TYPE(EventMatch3RaceExtenderScreen, EventMatch3ExtenderScreen)

 public:
  /// The window used in place of the event extender screen while a race offers moves.
  static constexpr char WINDOW_ID[] = "NivoraRaceExtenderScreen";

 protected:
  void AddEventObjectives() override;
};

}  // namespace quillmoor
