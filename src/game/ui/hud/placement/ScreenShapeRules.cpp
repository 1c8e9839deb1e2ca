/*
 * Layout rules that depend on the screen's proportions. The base class runs Apply in Start and
 * again on each orientation change; the subclasses set a canvas scaler's match, toggle objects or
 * set animator flags.
 */
#include "game/ui/hud/placement/ScreenShapeRules.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/window/Screen.h"
#include "game/ui/windows/widgets/ScreenUtilities.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScreenShapeRule) {}

void ScreenShapeRule::Start() {
  OrientationListener::OnOrientationChanged.Add(this, &Self::Apply);
  Apply();
}

ENGINE_DESCRIBE(CanvasScalerController) { ENGINE_FIELDS(canvasScaler, matchHeightCurve); }

void CanvasScalerController::SetMatchheight() {
  // The curve is read at height over width, so a 1080 by 1920 screen uses about 1.78; the clamp
  // keeps match between 0 and 1.
  canvasScaler->match = Clamp01(matchHeightCurve.Evaluate(1 / Screen::Aspect()));
}

ENGINE_DESCRIBE(EnableOnAspectRatio) { ENGINE_FIELDS(enableOnLandscape, objects); }

void EnableOnAspectRatio::EnableObjectOnAspectRatio() {
  const bool isLandscape = Screen::Width() >= Screen::Height();
  for (const Ref<SceneObject>& object : objects)
    object->SetActive(isLandscape == enableOnLandscape);
}

ENGINE_DESCRIBE(iPadPortraitLayout) {}

void iPadPortraitLayout::Apply() { SetLayoutLogic(Screen::Aspect()); }

void iPadPortraitLayout::SetLayoutLogic(float aspectRatio) {
  const auto animator = GetComponent<Animator>();
  // 768 by 1024 is 0.75 and counts; 1080 by 1920 is about 0.56 and doesn't.
  animator->SetBool("iPadPortraitLayout", aspectRatio >= 0.7f && aspectRatio < 1);
  animator->SetBool("Landscape", Screen::Width() >= Screen::Height());
}

}  // namespace quillmoor
