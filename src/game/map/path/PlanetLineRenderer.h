#pragma once

#include "engine/animation/Ease.h"
#include "game/map/path/AbstractPathDrawer.h"

namespace quillmoor {

/// Draws the reached stretch of the path and the stretch still ahead as two lines, and fades the
/// newest segment in when a level has just been unlocked.
class PlanetLineRenderer : public AbstractLineRenderer {
  ENGINE_TYPE(PlanetLineRenderer, AbstractLineRenderer)

 public:
  static constexpr char PATHLINERENDERER_NAME[] = "pathLineRenderer";
  static constexpr char LINE_ON_NAME[] = "LineOn";
  static constexpr char LINE_OFF_NAME[] = "LineOff";
  static constexpr char LINE_ANIMATION_ON_NAME[] = "LineOnAnimationOn";
  static constexpr char LINE_ANIMATION_OFF_NAME[] = "LineOnAnimationOff";
  static constexpr char SHADER_PROPERTY[] = "_Alpha";
  static constexpr float SHADER_MAX_VALUE = 1;

  Ref<SceneObject> lineOnPrefab;
  Ref<SceneObject> lineOffPrefab;
  Ease lineAnimationEaseType = Ease::InOutQuad;
  Ref<LineRenderer> lineRendererOn, lineRendererOff, lineRendererOnAnimation,
      lineRendererOffAnimation;

  void Init() override;
  void DrawOrUpdatePathLine(const std::vector<Ref<AbstractLevelButton>>& buttons) override;
  void StartLineAnimation(const std::vector<Ref<AbstractLevelButton>>& buttons) override;

 private:
  Ref<LineRenderer> MakeLine(Ref<SceneObject> original, const char* name);
  std::vector<Vec3> LockedStretch(const std::vector<Ref<AbstractLevelButton>>& buttons) const;
  static std::vector<Vec3> UnlockedStretch(const std::vector<Ref<AbstractLevelButton>>& buttons);

  Ref<SceneObject> _lineGroup;
};

}  // namespace quillmoor
