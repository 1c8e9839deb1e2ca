/*
 * Divides the view of an orthographic camera into the vertical strips of the level screen. Once
 * the HUD has loaded, a layout runs at the end of that frame: it sizes the camera, builds a frame
 * to match, measures the HUD and adds the strips. A change of the camera's aspect or an update of
 * the board runs it again. The calls that resize or move the camera also adjust the existing
 * frame, so they need a finished layout first.
 */
#include "game/match3/render/camera/AspectRatioCamera.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {
namespace {

constexpr float kHalfViewSize = 5.04f;
constexpr float kWidestTablet = 1.75f;
constexpr float kShortestLongPhone = 2;

LevelStrips MeasureHud() {
  LevelStrips strips;
  const auto hud = ZRGame::CurrentUI();
  if (!hud) return strips;

  const float width = hud->mainCanvasTransform->Size().x;
  const auto pause = hud->pauseButtonContainer->GetComponent<RectTransform>();
  strips.leftPadding = hud->bannerTransform->AnchoredPosition().x / width;
  strips.ui = hud->bannerTransform->Size().x / width;
  // With the container at x -20 and 56 wide on a canvas 1900 wide, this gives 76 / 1900 = 0.04.
  strips.rightPadding = std::abs((pause->AnchoredPosition().x - pause->Size().x) / width);
  // The character takes what the others leave, so the shares add up to 1. `board` and `inner` are
  // not measured and keep their defaults.
  strips.character =
      1 - strips.leftPadding - strips.ui - strips.board - strips.inner - strips.rightPadding;
  return strips;
}

}  // namespace

ENGINE_DESCRIBE(AspectRatioCamera) {}

DefaultAspectRatioCamera::DefaultAspectRatioCamera() { LevelStrips().AddTo(displayFrame); }

void LevelStrips::AddTo(AspectRatioRectangle& frame) const {
  frame.AddInnerRectangleTakingUpPercentageOfWidth(leftPadding, "leftPadding", {0, 0, 1});
  frame.AddInnerRectangleTakingUpPercentageOfWidth(ui, "ui", {1, 0, 0});
  frame.AddInnerRectangleTakingUpPercentageOfWidth(character, "character", {0, 1, 0});
  frame.AddInnerRectangleTakingUpPercentageOfWidth(board, "board", Color::Black());
  frame.AddInnerRectangleTakingUpPercentageOfWidth(inner, "inner", {1, 0.92f, 0.016f});
  frame.AddInnerRectangleTakingUpPercentageOfWidth(rightPadding, "rightPadding", {1, 0, 1});
}

void AspectRatioCamera::Awake() {
  _camera = GetComponent<Camera>();
  GameUiController::OnGameUiLoaded.Add(this, [this] { StartRoutineFor(this, InitAtEndOfFrame()); });
}

Routine AspectRatioCamera::InitAtEndOfFrame() {
  // By then the HUD's canvas has been laid out.
  co_await EndOfFrame();
  Init();
}

void AspectRatioCamera::LateUpdate() {
  // The window was resized.
  if (_displayFrame && _camera->Aspect() != _layoutAspect) {
    // Recorded before the routine starts, so that one change starts one routine even where an
    // override of `Init` does not reset the frame.
    _layoutAspect = _camera->Aspect();
    StartRoutine(InitAtEndOfFrame());
  }
}

void AspectRatioCamera::Init() {
  if (!_camera) return;
  ResetFrame();
  _strips = MeasureHud();
  _strips.AddTo(*_displayFrame);
}

void AspectRatioCamera::ResetFrame(bool fitSize) {
  // The markers are scene objects of their own and would outlive the frame that lists them.
  if (_displayFrame) _displayFrame->DestroyDebugRectangle();
  // Has to come before the frame is built, which takes its height from this size.
  if (fitSize) CalculateAndAssignCameraOrthographicSize();
  _layoutAspect = _camera->Aspect();
  _displayFrame = MakeShared<AspectRatioRectangle>(_layoutAspect, _camera->orthographicSize);
  _displayFrame->UpdateCenterPosition(transform->Position());
}

void AspectRatioCamera::UpdateMatch3Board(Ref<GameBoard>) {
  if (_displayFrame) Init();
}

void AspectRatioCamera::CalculateAndAssignCameraOrthographicSize() {
  // At 16:9 the divisor is 1 and the half height 5.04; at 3:4 it is 0.75, giving 6.72, so that
  // half the width is still 5.04.
  _camera->orthographicSize = kHalfViewSize / std::min(_camera->Aspect(), 1.f);
}

void AspectRatioCamera::UpdateCameraOrthographicSize(Ref<Camera> target, float size) {
  // Set first, because `target` may be this component's own camera, whose size the next line
  // reads.
  target->orthographicSize = size;
  const float height = 2 * _camera->orthographicSize;
  _displayFrame->UpdateTotalHeightAndWidth(height, height * _camera->Aspect());
}

void AspectRatioCamera::UpdateCameraPosition(Vec3 position) {
  transform->SetPosition(position);
  _displayFrame->UpdateCenterPosition(position);
}

// 4:3 (1.33) counts as a tablet and 19.5:9 (2.17) as a long phone; 16:9 (1.78) lies between the
// limits and is neither.
bool AspectRatioCamera::IsiPadResolution() const { return _camera->Aspect() <= kWidestTablet; }
bool AspectRatioCamera::IsiPhoneXResolution() const {
  return _camera->Aspect() >= kShortestLongPhone;
}

}  // namespace quillmoor
