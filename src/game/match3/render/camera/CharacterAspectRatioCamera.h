#pragma once

#include "game/match3/render/camera/AspectRatioCamera.h"

namespace quillmoor {

class Match3BoardAspectRatioCamera;

/// Where and how large a character stands beside the board.
struct CharacterConfigurationAspectRatio {
  ENGINE_STRUCT(CharacterConfigurationAspectRatio)

  Vec2 percentageOnCharacterPlane{0.45f, -0.1f};
  float rotationInAngleYAxis = 180;
  float fourThreeScale = 1;
  float sixteenNineScale = 1;
  float ninteenSixteenScale = 1;
  float startCameraOrthoSize = 1.2f;
  float endCameraOrthoSize = 1.1f;
  Vec3 zoomStartPositionOffset{};
};

/// Places the level's character in its strip, zooms in on it as the level starts, and glides it to
/// its new place when the board changes.
class CharacterAspectRatioCamera : public AspectRatioCamera {
  ENGINE_TYPE(CharacterAspectRatioCamera, AspectRatioCamera)

 public:
  Event<> OnCharacterAspectRatioCameraInitialized;

  int numTimesInited = 0;

  void Init() override;
  void CharacterAspectRatioCameraInit();
  Routine DoCharacterZoom();
  void OverrideCharacterConfiguration(const CharacterConfigurationAspectRatio& configuration) {
    _characterConfiguration = configuration;
  }

 private:
  Routine WaitForBoardCamera();
  void UpdateCharacterRotation();
  void UpdateCharacterScale();
  void UpdateCharacterPosition();
  Vec3 CalculateNewCharacterPosition() const;
  Routine MoveCharacterToNewBoardPosition(Vec3 end, Vec3 begin);

  float _unitToMoveForwardInZ = 2;
  CharacterConfigurationAspectRatio _characterConfiguration;
  Ref<Transform> _characterTransform;
  Ref<Match3BoardAspectRatioCamera> _match3BoardAspectRatioCamera;
  Vec3 _characterPosition{};
  bool _hasZoomedInCharacter = false;
  RoutineHandle _glide;
};

}  // namespace quillmoor
