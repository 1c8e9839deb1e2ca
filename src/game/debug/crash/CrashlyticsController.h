#pragma once

#include "game/Game.h"

namespace quillmoor {

class Window;

/// Leaves a breadcrumb for each window shown and each level loaded.
class CrashlyticsController : public Component {
  ENGINE_TYPE(CrashlyticsController, Component)

 public:
  void InitComponent();
  /// Leaves a breadcrumb. Safe at any time, also before start-up.
  static void SendBreadCrum(std::string_view text);

  void OnWindowPreShow(Ref<Window> window, bool forward);
  void HandleOnLevelLoaded();
};

}  // namespace quillmoor
