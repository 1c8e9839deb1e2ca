#pragma once

#include <optional>

#include "game/Game.h"

namespace quillmoor {

/// Shows the capture of the screen that a popup covers.
class PopupWindowView : public Component {
  ENGINE_TYPE(PopupWindowView, Component)

 public:
  Ref<Image> backgroundEffectImage;
  /// Shows the screen itself under the popup while the popup fades in: the kit's "Covered".
  Ref<Image> coveredScreenImage;

  /// Without a texture the image is transparent.
  void Init(std::shared_ptr<Texture> effect);
  /// Lays the screen as it was captured in frame `captured` under the popup until the popup is
  /// whole, which the capture over it then hides, or begins to fade out, over the screen as it is
  /// by then. While it lies there, nothing of the screen below it is drawn. Without a texture, or
  /// where the popup's first frame comes more than two frames after the capture, as when it waited
  /// to be shown, nothing is laid.
  void LayUnderFade(std::shared_ptr<Texture> screen, int captured);
  /// Called as the popup begins to close: the screen under it is captured now, and laid under it
  /// once it begins to fade, for the rest of its exit, so that it fades over that still instead of
  /// over the live screen. Only a popup that was whole over its opaque blurred capture does so,
  /// and its panel, where it has a group of its own, is drawn as it stands now into one picture
  /// that shrinks and fades in its place.
  void FadeOutOverStill();

 protected:
  void LateUpdate() override;

 private:
  void LetGoOfScreen();
  Ref<CanvasGroup> PanelGroup() const;
  void LayStillUnderExit();

  /// The popup's opacity in the last frame that the screen lay under it.
  float _opacitySeen = 0;
  /// The frame that the screen pictures, until the popup's first frame.
  std::optional<int> _capturedFrame;
  /// Taken as the popup began to close, until it begins to fade.
  std::shared_ptr<RenderTexture> _exitStill;
  bool _wasWhole = false;        ///< Seen at full opacity since it was shown.
  bool _stillOnFadeOut = false;  ///< Closing, and to be laid over a still once it fades.
  bool _fadingOut = false;       ///< Closing over the still of what lies under it.
};

}  // namespace quillmoor
