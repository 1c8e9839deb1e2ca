#pragma once

#include "game/Game.h"

namespace quillmoor {

class CinematicManager;
class LevelNodeInfo;
class Match3Manager;
class MetaGameDecoChoiceViewConfigurator;
class TutorialSystemData;
class WindowManager;

/// What the tutorial kinds look up in the rest of the game; each answers none when it is not
/// there, so that a kind can skip what it cannot do.
class TutorialLookups {
 public:
  static Ref<Match3Manager> Match3();
  static Ref<WindowManager> Windows();
  static Ref<MetaGameController> MetaGame();
  static Ref<CinematicManager> Cinematics();
  /// The open decoration window named by the system data, or none.
  static Ref<MetaGameDecoChoiceViewConfigurator> DecoChoiceWindow(
      const Shared<TutorialSystemData>& systemData);
  /// The first active quest of the room with this uid.
  static Shared<Quest> ActiveQuest(const std::string& uid);
  /// The level node of a map's level, counted from 1.
  static Shared<LevelNodeInfo> LevelNode(const std::string& map, int levelNumber);
};

}  // namespace quillmoor
