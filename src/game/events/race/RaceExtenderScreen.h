#pragma once

#include "game/ui/screens/level/NivoraExtenderScreen.h"

namespace quillmoor {

class ObjectiveInfoView;

/// The extra-moves screen while a race runs: it shows the seals this level has gathered, which a
/// lost level would lose.
class EventMatch3RaceExtenderScreen : public NivoraExtenderScreen {
  ENGINE_TYPE(EventMatch3RaceExtenderScreen, NivoraExtenderScreen)

 public:
  /// The window used in place of the event extender screen while a race offers moves.
  static constexpr char WINDOW_ID[] = "NivoraRaceExtenderScreen";

 protected:
  void OnExtenderOffersLoaded(Shared<StackedExtendersConfig> config) override;

  Ref<ObjectiveInfoView> _objectiveInfoViewPrefab;
};

}  // namespace quillmoor
