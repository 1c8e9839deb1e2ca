#pragma once

#include "game/ui/screens/level/NivoraExtenderScreen.h"

namespace quillmoor {

/// The extra-moves screen that a running event puts in place of the event extender screen: it
/// offers the secondary moves and lists what this level has gathered for the event, which a lost
/// level would lose.
class EventMatch3ExtenderScreen : public NivoraExtenderScreen {
  ENGINE_TYPE(EventMatch3ExtenderScreen, NivoraExtenderScreen)

 protected:
  void OnExtenderOffersLoaded(Shared<StackedExtendersConfig> config) override;
  /// Fills the cleared objectives viewer with the event's rows; nothing while no event runs.
  virtual void AddEventObjectives() {}
  /// A row of the event's in the screen's own look.
  void AddEventObjective(Shared<Sprite> sprite, std::string text);

  Ref<ObjectiveInfoView> _objectiveInfoViewPrefab;
};

}  // namespace quillmoor
