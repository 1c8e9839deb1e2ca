/*
 * Fills a speech panel, places it and plays its exit. The panel has two alternative layouts, and
 * the picture layout has containers for one or two images; the setters switch these on and off and
 * skip missing parts. Position and anchor offsets are only stored until `SetOrientation` applies
 * them.
 */
#include "game/ui/screens/dialog/TutorialDialogScreen.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace quillmoor {
namespace {

void SetActive(Ref<SceneObject> object, bool isActive) {
  if (object) object->SetActive(isActive);
}

void Show(Ref<Image> image, Shared<Sprite> sprite) {
  if (image) image->SetSprite(std::move(sprite));
}

}  // namespace

ENGINE_DESCRIBE(TutorialDialogScreen) {
  ENGINE_FIELDS(_textUIs, _image, _imageBurst, _image1, _imageBurst1, _image2, _imageBurst2,
                _oneImageContainer, _twoImageContainer, _basicLayout, _layoutWithImage,
                _anchorOffset, _animator, _tapToDismiss, _positionOffset);
  ENGINE_METHODS(OnExitAnimationComplete, OnButtonPressed);
}

void TutorialDialogScreen::SetText(const std::string& text) {
  for (const Ref<Text>& label : _textUIs) {
    if (label) label->SetText(text);
  }
}

void TutorialDialogScreen::SetLayout(Layout layout) {
  if (_basicLayout) _basicLayout->sceneObject->SetActive(layout == Layout::Basic);
  if (_layoutWithImage) _layoutWithImage->sceneObject->SetActive(layout == Layout::WithImage);
}

// Picks the container as well as the picture, so a call after `SetImages` goes back to one image.
// The layout itself is chosen separately by `SetLayout`.
void TutorialDialogScreen::SetImage(Shared<Sprite> sprite, bool showBurst) {
  Show(_image, std::move(sprite));
  SetActive(_imageBurst, showBurst);
  SetActive(_oneImageContainer, true);
  SetActive(_twoImageContainer, false);
}

void TutorialDialogScreen::SetImages(Shared<Sprite> sprite1, Shared<Sprite> sprite2, bool) {
  // The bursts of the two pictures stay as the template has them.
  Show(_image1, std::move(sprite1));
  Show(_image2, std::move(sprite2));
  SetActive(_oneImageContainer, false);
  SetActive(_twoImageContainer, true);
}

// The offset is negative by default, which moves the panel inwards. With -38.2, `TopRight` gives
// (-76.4, -38.2), left and down from the corner, while `BottomLeft` gives (76.4, 38.2), right and
// up. Sideways the distance is doubled.
void TutorialDialogScreen::SetOrientation(Orientation orientation) {
  const float a = _anchorOffset;
  const auto [anchor, position] = [&]() -> std::pair<Vec2, Vec2> {
    switch (orientation) {
      case Orientation::Bottom:
        return {{0.5f, 0}, {0, -a}};
      case Orientation::Center:
        return {{0.5f, 0.5f}, {0, 0}};
      case Orientation::TopRight:
        return {{1, 1}, {2 * a, a}};
      case Orientation::BottomRight:
        return {{1, 0}, {2 * a, -a}};
      case Orientation::CenterRight:
        return {{1, 0.5f}, {2 * a, 0}};
      case Orientation::TopLeft:
        return {{0, 1}, {-2 * a, a}};
      case Orientation::BottomLeft:
        return {{0, 0}, {-2 * a, -a}};
      case Orientation::CenterLeft:
        return {{0, 0.5f}, {-2 * a, 0}};
      // `Top` is handled here, as it has no case of its own.
      default:
        return {{0.5f, 1}, {0, a}};
    }
  }();
  // Both layouts are placed, so `SetLayout` may be called before or after this.
  Anchor(_basicLayout, anchor, position);
  Anchor(_layoutWithImage, anchor, position);
}

void TutorialDialogScreen::Anchor(Ref<RectTransform> layout, Vec2 anchor, Vec2 position) const {
  if (!layout) return;
  layout->SetAnchors(anchor, anchor);
  // With the pivot equal to the anchor, the panel's own matching edge or corner is what gets
  // placed.
  layout->SetPivot(anchor);
  layout->SetAnchoredPosition(position);
  // Added last, because setting the anchored position would overwrite it.
  layout->SetLocalPosition(layout->LocalPosition() + _positionOffset);
}

void TutorialDialogScreen::PlayExitAnimation() {
  // Stops `Update` from restarting the animation on further taps. The flag is never cleared in
  // this class.
  _isLeaving = true;
  _animator->Play(EXIT_ANIMATION_STATE_NAME);
}

void TutorialDialogScreen::OnButtonPressed(std::string buttonName) {
  ButtonPressed(this, std::move(buttonName));
}

void TutorialDialogScreen::Update() {
  if (_tapToDismiss && !_isLeaving && Input::WasPointerPressed()) PlayExitAnimation();
}

}  // namespace quillmoor
