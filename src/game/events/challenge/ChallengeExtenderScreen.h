#pragma once

#include "game/ui/screens/level/NivoraExtenderScreen.h"

namespace quillmoor {

class ObjectiveInfoView;

/// The extra-moves screen while the notice board runs: it lists the tasks that this level has
/// moved, which a lost level would not count.
class EventMatch3ChallengeExtenderScreen : public NivoraExtenderScreen {
  ENGINE_TYPE(EventMatch3ChallengeExtenderScreen, NivoraExtenderScreen)

 public:
  /// The window used in place of the event extender screen while a challenge offers moves.
  static constexpr char WINDOW_ID[] = "NivoraChallengeExtenderScreen";

 protected:
  void OnExtenderOffersLoaded(Shared<StackedExtendersConfig> config) override;

  Ref<ObjectiveInfoView> _objectiveInfoViewPrefab;
};

}  // namespace quillmoor
