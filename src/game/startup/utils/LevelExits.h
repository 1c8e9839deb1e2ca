#pragma once

#include "game/Game.h"

namespace quillmoor {

class LevelMapSkinData;
class LevelMapWindowLogic;

/// The ways out of a level, all behind the loading screen. `KelvaneUtils` inherits these.
class LevelExits {
 public:
  static inline Event<> OnRestartMatch3Level;

  static void RestartMatch3Level();
  /// To the journey's map from one of its levels, otherwise to the meta game.
  static void ReturnToFrontEnd(Action<> introCallback = {});
  /// `introCallback` is called once the screen is covered. The meta game uncovers it.
  static void GoToMetagameFromGameOrEvent(Action<> introCallback = {});
  static void GoToLevelMapFromGameOrEvent(Shared<LevelMapSkinData> skin,
                                          bool closeLoadingScreenOnLoad);

 private:
  static Task<> HandleLeveMapSceneLoaded(Shared<LevelMapSkinData> skin);
  static void HandleOnLevelMapReady(Ref<LevelMapWindowLogic> window);
};

}  // namespace quillmoor
