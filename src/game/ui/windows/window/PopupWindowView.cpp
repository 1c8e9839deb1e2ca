#include "game/ui/windows/window/PopupWindowView.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace quillmoor {

ENGINE_DESCRIBE(PopupWindowView) { ENGINE_FIELDS(backgroundEffectImage, coveredScreenImage); }

void PopupWindowView::Init(std::shared_ptr<Texture> effect) {
  // The kit's popup has an image for it.
  if (const auto still = transform->Find("Still"); still && !backgroundEffectImage) {
    backgroundEffectImage = still->GetComponent<Image>();
  }
  if (!backgroundEffectImage) return;
  backgroundEffectImage->color = Color::White().WithAlpha(effect ? 1 : 0);
  if (effect) backgroundEffectImage->SetEnabled(true);
  backgroundEffectImage->texture = std::move(effect);
}

void PopupWindowView::LayUnderFade(std::shared_ptr<Texture> screen, int captured) {
  if (const auto covered = transform->Find("Covered"); covered && !coveredScreenImage) {
    coveredScreenImage = covered->GetComponent<Image>();
  }
  _wasWhole = _stillOnFadeOut = _fadingOut = false;
  _exitStill = nullptr;
  if (const auto panel = PanelGroup()) panel->Unflatten();
  // Only an opaque picture hides what lies under it.
  if (!coveredScreenImage || !screen || !screen->opaque || !backgroundEffectImage ||
      !backgroundEffectImage->texture) {
    return LetGoOfScreen();
  }
  coveredScreenImage->texture = std::move(screen);
  coveredScreenImage->color = Color::White();
  coveredScreenImage->SetEnabled(true);
  _opacitySeen = 0;
  _capturedFrame = captured;
}

// After the animators, so that the opacity is the one that this frame is drawn with.
void PopupWindowView::LateUpdate() {
  const auto group = GetComponent<CanvasGroup>();
  const float opacity = group && group->IsEnabled() ? group->alpha : 1;
  if (_stillOnFadeOut && opacity < 1) {
    _stillOnFadeOut = false;
    LayStillUnderExit();
  }
  if (_stillOnFadeOut || _fadingOut) return;
  _wasWhole = _wasWhole || opacity >= 1;
  if (!coveredScreenImage || !coveredScreenImage->texture) return;
  // The frame after the capture, or the one after that where the popup had to be loaded first; by
  // a later one, the screen has moved on.
  const bool late = _capturedFrame && Time::FrameCount() > *_capturedFrame + 2;
  _capturedFrame.reset();
  if (late || opacity >= 1 || opacity < _opacitySeen) return LetGoOfScreen();
  _opacitySeen = opacity;
}

// The still is taken as the popup begins to close, while it still hides the screen whole, and the
// panel's picture after it, so that the two are never made at once.
void PopupWindowView::FadeOutOverStill() {
  const auto& blurred = backgroundEffectImage ? backgroundEffectImage->texture : nullptr;
  _stillOnFadeOut = _wasWhole && coveredScreenImage && blurred && blurred->opaque;
  if (!_stillOnFadeOut) return;
  _exitStill = Graphics::CaptureScreen(Graphics::Capture::Game, transform.Get());
  _exitStill->filterMode = FilterMode::Point;
  _exitStill->opaque = _exitStill->ReadPixels().IsOpaque();
  if (!_exitStill->opaque) {
    _exitStill = nullptr;
    _stillOnFadeOut = false;
    return;
  }
  // What the panel holds stands still while it shrinks and fades, as the screen under it does.
  if (const auto panel = PanelGroup()) panel->Flatten();
}

Ref<CanvasGroup> PopupWindowView::PanelGroup() const {
  const auto panel = transform->Find("Panel");
  return panel ? panel->GetComponent<CanvasGroup>() : nullptr;
}

// The first frame of the fade. The still is the popup's last cover, so nothing under it is drawn
// for the rest of the exit, and the screen is seen live again once the popup is gone.
void PopupWindowView::LayStillUnderExit() {
  LetGoOfScreen();
  coveredScreenImage->texture = std::move(_exitStill);
  coveredScreenImage->color = Color::White();
  coveredScreenImage->SetEnabled(true);
  _fadingOut = true;
}

void PopupWindowView::LetGoOfScreen() {
  if (!coveredScreenImage) return;
  coveredScreenImage->SetEnabled(false);
  coveredScreenImage->texture = nullptr;
}

}  // namespace quillmoor
