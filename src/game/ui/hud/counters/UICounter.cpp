/*
 * Builds the HUD's small widgets (picture, text, panel, bar, arrow), the counter that composes
 * them, and an effect placed on a board cell. A widget's Awake looks up its graphics through
 * FindParts; Init then pushes the values held in its fields into them, and later setters store the
 * value as well as showing it. UICounter passes its data on to the child widgets it found and
 * skips those that are missing. RenderData turns a value and a range into text or bar progress,
 * while the game flow fades the counter in and out around the board's phases.
 */
#include "game/ui/hud/counters/UICounter.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/queries/CameraHelpers.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {

ENGINE_DESCRIBE(UIObject) { ENGINE_FIELDS(transformToFollow, fadeTime, originCamera); }
ENGINE_DESCRIBE(UIImage) {
  ENGINE_FIELDS(image, size);
  ENGINE_METHODS(SetImage);
}
ENGINE_DESCRIBE(UIText) {
  ENGINE_FIELDS(text, textColor);
  ENGINE_METHODS(SetText);
}
ENGINE_DESCRIBE(UIPanel) { ENGINE_FIELDS(backgroundImage); }
ENGINE_DESCRIBE(UIBar) {
  ENGINE_FIELDS(barImage, progressBarImage, ammount, imageDecorators, separators);
}
ENGINE_DESCRIBE(UIArrow) {}
ENGINE_DESCRIBE(UICounter) {
  ENGINE_FIELDS(background, image, text, progress, renderTypes);
  ENGINE_METHODS(FadeIn, FadeOut, SetText);
}
ENGINE_DESCRIBE(UICounterSuvolt) {
  ENGINE_FIELDS(animator, pulstateBool);
  ENGINE_METHODS(Pulsate, Idle);
}
ENGINE_DESCRIBE(BoardEffect) { ENGINE_FIELDS(startDestroyDelay); }

// The widgets.

void UIObject::Awake() {
  rectTransform = GetComponent<engine::RectTransform>();
  _trasform = transform;
  FindParts();
}

// Clearing the target with null leaves originCamera as it was; FollowTransform then returns at
// once and the widget stays where it is.
void UIObject::SetTransformToFollow(Ref<Transform> follow) {
  transformToFollow = follow;
  if (follow) originCamera = CameraHelpers::GetCameraLayer(follow->sceneObject->Layer());
  FollowTransform();
}

// The target is seen by one camera and the widget by another, so the position goes through screen
// space: world to screen with originCamera, then screen to world with the HUD's camera. If either
// camera or the game instance is missing, the widget does not move.
void UIObject::FollowTransform() {
  if (!transformToFollow || !originCamera || !ZRGame::IsInstanceValid()) return;
  const auto hud = ZRGame::Instance()->UI();
  const Ref<Camera> uiCamera = hud ? hud->uiCamera : nullptr;
  if (!uiCamera) return;
  const Vec3 screen = originCamera->WorldToScreenPoint(transformToFollow->Position());
  Vec3 place = uiCamera->ScreenToWorldPoint(screen);
  // The depth from the conversion belongs to the other camera's view, so the widget keeps its own.
  // The local z is then set to 0, which puts it in its parent's plane.
  place.z = transform->Position().z;
  transform->SetPosition(place);
  Vec3 local = transform->LocalPosition();
  local.z = 0;
  transform->SetLocalPosition(local);
}

// Takes null, so a widget without its graphic can still be told to fade. The tween is owned by the
// widget, and all fades of one widget share its fadeTime.
void UIObject::FadeGraphic(Ref<SceneNode> graphic, float alpha) {
  if (graphic) tween::Fade(graphic, alpha, fadeTime).OwnedBy(this);
}

void UIImage::FadeIn() { FadeGraphic(uiImage, 1); }
void UIImage::FadeOut() { FadeGraphic(uiImage, 0); }
void UIText::FadeIn() { FadeGraphic(uiText, 1); }
void UIText::FadeOut() { FadeGraphic(uiText, 0); }
void UIArrow::FadeIn() { FadeGraphic(uiImage, 1); }
void UIArrow::FadeOut() { FadeGraphic(uiImage, 0); }

// Inactive children count too, so a picture that starts hidden is still found.
void UIImage::FindParts() { uiImage = GetComponentInChildren<Image>(Inactive::Include); }

void UIImage::Init() {
  SetImage(image);
  SetSize(size);
}

// Null means "keep the stored picture": Init relies on this to draw the field again. With no
// picture stored either, the graphic is disabled instead of being drawn without a sprite.
void UIImage::SetImage(Shared<Sprite> picture) {
  if (picture) image = picture;
  if (!uiImage) return;
  uiImage->SetSprite(image);
  uiImage->SetEnabled(image != nullptr);
}

// The size is stored even when there is no graphic to resize.
void UIImage::SetSize(Vec2 value) {
  size = value;
  if (const auto rect = uiImage ? uiImage->GetComponent<engine::RectTransform>() : nullptr)
    rect->SetSizeDelta(size);
}

void UIText::FindParts() { uiText = GetComponentInChildren<Text>(Inactive::Include); }

void UIText::Init() {
  SetText(text);
  SetColor(textColor);
}

void UIText::SetText(const std::string& value) {
  text = value;
  if (uiText) uiText->SetText(text);
}

void UIText::SetColor(Color color) {
  textColor = color;
  if (uiText) uiText->color = color;
}

// otherImages is searched from uiImage downwards and may contain uiImage itself, which is why both
// fades compare against it: without that test the main image would get two tweens at once.
void UIPanel::FindParts() {
  uiImage = GetComponentInChildren<Image>(Inactive::Include);
  if (uiImage) otherImages = uiImage->GetComponentsInChildren<Image>(Inactive::Include);
}

// A null picture is stored, but the sprite on screen stays.
void UIPanel::SetBackground(Shared<Sprite> picture) {
  backgroundImage = picture;
  if (uiImage && picture) uiImage->SetSprite(picture);
}

void UIPanel::FadeIn() {
  FadeGraphic(uiImage, 1);
  for (const auto& other : otherImages) {
    if (other != uiImage) FadeGraphic(other, 1);
  }
}

void UIPanel::FadeOut() {
  FadeGraphic(uiImage, 0);
  for (const auto& other : otherImages) {
    if (other != uiImage) FadeGraphic(other, 0);
  }
}

// The layout matters here: the first image found is the bar, and the fill is looked for under that
// image's first child. Without such a child progressBar stays null, and SetProgress just stores
// the value.
void UIBar::FindParts() {
  bar = GetComponentInChildren<Image>(Inactive::Include);
  const auto first = bar && bar->transform->ChildCount() > 0 ? bar->transform->Child(0) : nullptr;
  progressBar =
      first ? first->sceneObject->GetComponentInChildren<Image>(Inactive::Include) : nullptr;
}

void UIBar::Init() {
  SetBarImage(barImage);
  SetBarProgressImage(progressBarImage);
  SetProgress(ammount);
}

void UIBar::SetBarImage(Shared<Sprite> picture) {
  barImage = picture;
  if (bar && picture) bar->SetSprite(picture);
}

void UIBar::SetBarProgressImage(Shared<Sprite> picture) {
  progressBarImage = picture;
  if (progressBar && picture) progressBar->SetSprite(picture);
}

// ammount takes the new value at once, while the visible fill gets there over a quarter of a
// second. The value is not clamped here; RenderData passes value / range, so 3 of 4 arrives as
// 0.75.
void UIBar::SetProgress(float value) {
  ammount = value;
  if (progressBar)
    tween::Field(progressBar, "fillAmount", value, 0.25f).SetEase(Ease::Linear).OwnedBy(this);
}

// Puts marks between equal segments, for two or three segments only; any other count leaves the
// bar without marks. All marks are hidden first, so that going from 3 segments to 2 leaves no old
// one behind.
void UIBar::PlaceSeparators(int count) {
  for (const auto& separator : separators) {
    if (separator) separator->sceneObject->SetActive(false);
  }
  const auto rect = progressBar ? progressBar->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || (count != 2 && count != 3)) return;
  const Rect box = rect->LocalRect();
  // A count of n needs n - 1 marks, limited by how many separators exist. With box.x = -60, a
  // width of 120 and a count of 3, they go to x = -20 and x = 20.
  for (int i = 1; i < count && i - 1 < static_cast<int>(separators.size()); ++i) {
    const auto separator = separators[i - 1];
    if (!separator) continue;
    separator->sceneObject->SetActive(true);
    separator->transform->SetLocalPosition({box.x + box.width * i / count, 0, 0});
  }
}

void UIBar::Fade(float alpha) {
  FadeGraphic(bar, alpha);
  FadeGraphic(progressBar, alpha);
  for (const auto& decorator : imageDecorators) FadeGraphic(decorator, alpha);
}

void UIArrow::FindParts() { uiImage = GetComponentInChildren<Image>(Inactive::Include); }

// Takes degrees and turns the image about z; the quaternion is built from radians.
void UIArrow::SetArrowRotation(float degrees) {
  if (uiImage) uiImage->transform->SetLocalRotation(Quat(Vec3(0, 0, glm::radians(degrees))));
}

// The counter.

void UICounter::FindParts() {
  uiPanel = GetComponentInChildren<UIPanel>(Inactive::Include);
  uiImage = GetComponentInChildren<UIImage>(Inactive::Include);
  uiText = GetComponentInChildren<UIText>(Inactive::Include);
  uiBar = GetComponentInChildren<UIBar>(Inactive::Include);
  uiArrow = GetComponentInChildren<UIArrow>(Inactive::Include);
}

// Gathers the parts that exist, so the fades need no null checks. The counter itself is left out,
// since its FadeIn and FadeOut call those of each part and would otherwise recurse without end.
std::vector<Ref<UIObject>> UICounter::Parts() const {
  std::vector<Ref<UIObject>> parts;
  for (const Ref<UIObject> part :
       std::initializer_list<Ref<UIObject>>{uiPanel, uiImage, uiText, uiBar, uiArrow}) {
    if (part && part.Get() != this) parts.push_back(part);
  }
  return parts;
}

// Applies the stored fields through the setters, so a counter that is already blocked shows none
// of them. Without a running game or its flow the counter is still filled in, but no fades are
// registered.
void UICounter::Init() {
  SetData(background, image, text, progress);
  if (!ZRGame::IsInstanceValid() || !ZRGame::Instance()->Logic) return;
  const Ref<GameFlowLogic> flow = ZRGame::Instance()->Logic;
  // The counter shows once the tiles are on the board and fades before free fall starts. The fades
  // do not look at isBlocked: a blocked counter keeps its content but still fades.
  flow->AddActionSpecified(ActionMoments::AfterTheTilesAreOnTheBoard, GameFlowAction(this, [this] {
                             FadeIn();
                             return true;
                           }));
  flow->AddActionSpecified(ActionMoments::BeforeFreeFall, GameFlowAction(this, [this] {
                             FadeOut();
                             return true;
                           }));
}

void UICounter::SetData(Shared<Sprite> backgroundPicture, Shared<Sprite> picture,
                        const std::string& value, float progressValue) {
  SetBackground(backgroundPicture);
  SetImage(picture);
  SetText(value);
  SetProgress(progressValue);
}

void UICounter::SetBackground(Shared<Sprite> picture) {
  if (isBlocked) return;
  background = picture;
  if (uiPanel) uiPanel->SetBackground(picture);
}

// Unlike the background, a null picture is ignored here and the stored one stays.
void UICounter::SetImage(Shared<Sprite> picture) {
  if (isBlocked || !picture) return;
  image = picture;
  if (uiImage) uiImage->SetImage(picture);
}

void UICounter::SetText(const std::string& value) {
  if (isBlocked) return;
  text = value;
  if (uiText) uiText->SetText(value);
}

void UICounter::SetProgress(float value) {
  if (isBlocked) return;
  progress = value;
  if (uiBar) uiBar->SetProgress(value);
}

void UICounter::SetPosition(float x, float y, float z) {
  if (!isBlocked) transform->SetLocalPosition({x, y, z});
}

void UICounter::SetArrowRotation(float degrees) {
  if (!isBlocked && uiArrow) uiArrow->SetArrowRotation(degrees);
}

// Each render type is applied in list order. Counter, RangedCounter and DescendentCounter write
// the same text, so the last of them in the list is the one seen. For value 3 and range 4 they
// give "3", "3/4" and "1", and Bar fills to 0.75.
void UICounter::RenderData(int value, int range) {
  for (const RenderType type : renderTypes) {
    switch (type) {
      case RenderType::Counter:
        SetText(std::to_string(value));
        break;
      case RenderType::Bar:
        // A range of 0 gives an empty bar rather than a division by zero.
        SetProgress(range == 0 ? 0.f : static_cast<float>(value) / static_cast<float>(range));
        // PlaceSeparators goes straight to the bar and not through a setter of the counter, so the
        // block has to be tested here.
        if (uiBar && !isBlocked) uiBar->PlaceSeparators(range);
        break;
      case RenderType::RangedCounter:
        SetText(fmt::format("{}/{}", value, range));
        break;
      case RenderType::DescendentCounter:
        // Shows what is left, held between 0 and the range: value 6 of 4 gives 0, not -2. The
        // upper bound is raised to at least 0 because std::clamp needs its bounds in order, which
        // a negative range would break.
        SetText(std::to_string(std::clamp(range - value, 0, std::max(range, 0))));
        break;
      case RenderType::None:
        break;
    }
  }
}

void UICounter::FadeIn() {
  for (const auto& part : Parts()) part->FadeIn();
}

void UICounter::FadeOut() {
  for (const auto& part : Parts()) part->FadeOut();
}

// The flag stays set, and so does the state it drives, until Idle clears it.
void UICounterSuvolt::Pulsate() {
  if (animator) animator->SetBool(pulstateBool, true);
}

void UICounterSuvolt::Idle() {
  if (animator) animator->SetBool(pulstateBool, false);
}

// The board effect.

void BoardEffect::Start() {
  if (startDestroyDelay <= -1) return;
  // The callback captures the scene object rather than this component, and tests it again when the
  // delay is over, before destroying it.
  const Ref<SceneObject> self = sceneObject;
  KelvaneUtils::DoAfterSeconds(startDestroyDelay, [self] {
    if (self) Destroy(self);
  });
}

// A position or size of (-1, -1) means "not given" and changes nothing, as does a cell without a
// piece; boardPos keeps its former value in these cases.
void BoardEffect::SetOnBoard(Vec2 position, Vec2 size, bool overrideDefaultSize) {
  if (position == Vec2(-1, -1) || size == Vec2(-1, -1)) return;
  // The lookup takes y first and then x.
  const auto piece =
      KelvaneUtils::GetBoardPiece(static_cast<int>(position.y), static_cast<int>(position.x));
  if (!piece) return;
  if (overrideDefaultSize) transform->SetLocalScale({size.x, size.y, 1});
  const Vec3 at = piece->transform->Position();
  // Moves the effect from the piece by a quarter of its size, right and down: a size of (2, 2)
  // shifts it by 0.5 each way. This applies whether or not the scale was overridden.
  transform->SetPosition({at.x + size.x * 0.25f, at.y - size.y * 0.25f, at.z});
  boardPos = position;
}

}  // namespace quillmoor
