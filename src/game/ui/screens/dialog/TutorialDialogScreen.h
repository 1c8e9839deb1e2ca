#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A speech panel: a text, perhaps one or two pictures, anchored at one of nine places of the
/// screen. Tutorials speak through it, and the board's shuffle notice and locked boosts use it too.
class TutorialDialogScreen : public Component {
  ENGINE_TYPE(TutorialDialogScreen, Component)

 public:
  static constexpr std::string_view EXIT_ANIMATION_STATE_NAME = "Tutorial Dialog Screen Exit";
  static constexpr float DEFAULT_ANCHOR_OFFSET = -38.2f;

  enum class Orientation {
    Top,
    Bottom,
    Center,
    TopRight,
    BottomRight,
    CenterRight,
    TopLeft,
    BottomLeft,
    CenterLeft
  };
  enum class Layout { Basic, WithImage };

  Event<Ref<TutorialDialogScreen>, std::string> ButtonPressed;
  Event<> ExitAnimationComplete;

  virtual void SetText(const std::string& text);
  void SetLayout(Layout layout);
  virtual void SetImage(Shared<Sprite> sprite, bool showBurst);
  virtual void SetImages(Shared<Sprite> sprite1, Shared<Sprite> sprite2, bool showBurst);
  /// These two take effect at the next `SetOrientation`.
  void SetPositionOffset(Vec3 offset) { _positionOffset = offset; }
  void SetAnchorOffset(float offset) { _anchorOffset = offset; }
  /// Anchors both layouts at that place of the screen.
  void SetOrientation(Orientation orientation);
  void PlayExitAnimation();
  virtual void OnButtonPressed(std::string buttonName);

 protected:
  void Update() override;

 private:
  void OnExitAnimationComplete() { ExitAnimationComplete(); }
  void Anchor(Ref<RectTransform> layout, Vec2 anchor, Vec2 position) const;

  std::vector<Ref<Text>> _textUIs;
  Ref<Image> _image, _image1, _image2;
  Ref<SceneObject> _imageBurst, _imageBurst1, _imageBurst2;
  Ref<SceneObject> _oneImageContainer, _twoImageContainer;
  Ref<RectTransform> _basicLayout, _layoutWithImage;
  float _anchorOffset = DEFAULT_ANCHOR_OFFSET;  ///< Canvas units from the edge it is anchored to.
  Ref<Animator> _animator;
  bool _tapToDismiss = false;  ///< A touch anywhere plays the exit animation.
  Vec3 _positionOffset{};      ///< Canvas units, added after anchoring.
  bool _isLeaving = false;
};

}  // namespace quillmoor
