#pragma once

#include "game/Game.h"

namespace quillmoor {

class LevelsJson;

/// Loads the levels list at start-up and has the level documents downloaded.
class BundlesController : public Component {
  ENGINE_TYPE(BundlesController, Component)

 public:
  bool configurationLoaded = false;
  /// Why the list could not be loaded; start-up cannot go on once this is set.
  std::string loadError;
  Shared<LevelsJson> mapConfig;

  void InitComponent();

 private:
  Task<> LoadConfiguration();
  Task<> LoadLevelsList();
};

}  // namespace quillmoor
