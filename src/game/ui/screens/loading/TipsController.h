#pragma once

#include "game/Game.h"

namespace engine {
class Scene;
}  // namespace engine

namespace quillmoor {

enum class TipsEnum { Match4Horizontal, Match4Vertical, Match6, MatchL, MatchSquare, MatchT };

/// Chooses a tip for a loading screen among those that have not been ruled out.
class TipsController : public Component {
  ENGINE_TYPE(TipsController, Component)

 public:
  void InitComponent();
  void ResetTips();
  void DisableTip(TipsEnum tip) { std::erase(validTips, tip); }
  /// The tip's template, or none.
  static Ref<SceneObject> GetTip(TipsEnum tip);
  Ref<SceneObject> GetValidTip() const;

  std::vector<TipsEnum> validTips;

 private:
  void OnSceneUnloaded(Ref<Scene> scene);
};

}  // namespace quillmoor
