/*
 * Stands the level's character in the strip that the board's camera reserves for it. `Init` waits
 * for that camera's first layout, then lays out once itself and again whenever the board's layout
 * is redone. The first layout puts the character at its zoom start, and later ones glide it to its
 * new place. `DoCharacterZoom` moves both camera and character to their final state, and may be
 * called before the first layout, as it waits for one.
 */
#include "game/match3/render/camera/CharacterAspectRatioCamera.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/match3/render/camera/Match3BoardAspectRatioCamera.h"

namespace quillmoor {
namespace {

constexpr float kZoomSeconds = 0.8f;
constexpr float kGlideSpeed = 0.5f;

}  // namespace

ENGINE_DESCRIBE(CharacterConfigurationAspectRatio) {
  ENGINE_FIELDS(percentageOnCharacterPlane, rotationInAngleYAxis, fourThreeScale, sixteenNineScale,
                ninteenSixteenScale, startCameraOrthoSize, endCameraOrthoSize,
                zoomStartPositionOffset);
}

ENGINE_DESCRIBE(CharacterAspectRatioCamera) {
  ENGINE_FIELDS(_unitToMoveForwardInZ, _characterConfiguration, _characterTransform);
}

void CharacterAspectRatioCamera::Init() {
  // Once it is laid out, it follows the board's camera.
  if (_match3BoardAspectRatioCamera) return;
  // If no board camera is found the reference stays empty, so a later `Init` searches again.
  _match3BoardAspectRatioCamera = FindComponent<Match3BoardAspectRatioCamera>();
  if (_match3BoardAspectRatioCamera) StartRoutineFor(this, WaitForBoardCamera());
}

Routine CharacterAspectRatioCamera::WaitForBoardCamera() {
  while (!_match3BoardAspectRatioCamera->HasBeenInited) co_await EndOfFrame();
  // Added only once the board's camera is ready, since the handler reads its strips. The direct
  // call below covers the layout that is already done.
  Match3BoardAspectRatioCamera::OnMatch3LayoutReinitialized.Add(
      this, &Self::CharacterAspectRatioCameraInit);
  CharacterAspectRatioCameraInit();
}

void CharacterAspectRatioCamera::CharacterAspectRatioCameraInit() {
  ResetFrame();
  _strips = _match3BoardAspectRatioCamera->GetCharacterStrips();
  _strips.AddTo(*_displayFrame);
  UpdateCharacterRotation();
  // Comes before the position, because it resizes the frame from which the character's spot is
  // read.
  UpdateCharacterScale();
  UpdateCharacterPosition();
  // Raised after the position is set, which takes a count of 0 to mean the first layout.
  ++numTimesInited;
  OnCharacterAspectRatioCameraInitialized();
  // The frame has been fitted to the end size, so the character's spot is right for the zoomed
  // view; until the zoom begins, the camera itself shows the start size.
  if (!_hasZoomedInCharacter)
    _camera->orthographicSize = _characterConfiguration.startCameraOrthoSize;
}

void CharacterAspectRatioCamera::UpdateCharacterRotation() {
  _characterTransform->SetEulerAngles({0, _characterConfiguration.rotationInAngleYAxis, 0});
}

void CharacterAspectRatioCamera::UpdateCharacterScale() {
  const CharacterConfigurationAspectRatio& config = _characterConfiguration;
  UpdateCameraOrthographicSize(_camera, config.endCameraOrthoSize);
  // 16:9 (1.78) meets neither test and keeps this scale. The two ranges, up to 1.75 and from 2, do
  // not overlap, so the order of the tests is free.
  float scale = config.sixteenNineScale;
  if (IsiPhoneXResolution()) scale = config.ninteenSixteenScale;
  if (IsiPadResolution()) scale = config.fourThreeScale;
  _characterTransform->SetLocalScale(Vec3(scale));
}

Vec3 CharacterAspectRatioCamera::CalculateNewCharacterPosition() const {
  const Vec2 spot = _characterConfiguration.percentageOnCharacterPlane;
  const Vec3 point = _displayFrame->GetInnerRectangle("character")->GetPointOnPlane(spot.x, spot.y);
  // Gives the offset from this camera, with a fixed depth. With the default spot of -0.1 and an
  // end size of 1.1, the view is 2.2 high and the character's origin lies 0.22 below its bottom
  // edge.
  return Vec3(Vec2(point - transform->Position()), _unitToMoveForwardInZ);
}

void CharacterAspectRatioCamera::UpdateCharacterPosition() {
  _characterPosition = CalculateNewCharacterPosition();
  // Two glides running at once would both write the character's position.
  _glide.Stop();
  if (numTimesInited > 0) {
    _glide = StartRoutine(
        MoveCharacterToNewBoardPosition(_characterPosition, _characterTransform->LocalPosition()));
  } else {
    _characterTransform->SetLocalPosition(_characterPosition +
                                          _characterConfiguration.zoomStartPositionOffset);
  }
}

Routine CharacterAspectRatioCamera::MoveCharacterToNewBoardPosition(Vec3 end, Vec3 begin) {
  // The exact comparison ends the loop because `MoveTowards` stops at `end` and does not
  // overshoot. At 0.5 units a second, a distance of 1 takes two seconds.
  for (Vec3 position = begin; position != end;) {
    co_await NextFrame();
    position = MoveTowards(position, end, kGlideSpeed * Time::DeltaTime());
    _characterTransform->SetLocalPosition(position);
  }
}

Routine CharacterAspectRatioCamera::DoCharacterZoom() {
  _hasZoomedInCharacter = true;
  while (numTimesInited == 0) co_await NextFrame();
  tween::Float(this, _camera->orthographicSize, _characterConfiguration.endCameraOrthoSize,
               kZoomSeconds, [this](float size) { _camera->orthographicSize = size; })
      .SetEase(Ease::InOutQuad);
  tween::LocalMove(_characterTransform, _characterPosition, kZoomSeconds).SetEase(Ease::InOutQuad);
}

}  // namespace quillmoor
