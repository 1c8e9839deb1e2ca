#pragma once

#include "game/match3/render/camera/AspectRatioCamera.h"
#include "game/meta/cinematics/conversation/ConversationCharacter.h"

namespace quillmoor {

class SceneObjectPositionAnimation;

/// Cuts the conversation's view into a stand for each speaker and the stage between them, and
/// tells each speaker's slide where to come in from and where to stop.
class MetaGameConversationAspectRatioCamera : public AspectRatioCamera {
  ENGINE_TYPE(MetaGameConversationAspectRatioCamera, AspectRatioCamera)

 public:
  static constexpr const char* LEFT_STAND = "leftCharacterStand";
  static constexpr const char* CENTER_STAGE = "centerStage";
  static constexpr const char* RIGHT_STAND = "rightCharacterStand";

  void Init() override;
  void SetCharacter(Side side, Shared<ConversationCharacterData> data);
  void SetLeftCharacter(Shared<ConversationCharacterData> data);
  void SetRightCharacter(Shared<ConversationCharacterData> data);

 protected:
  void Awake() override;

 private:
  /// A speaker comes in from beyond the outer edge of its stand.
  void Place(Ref<SceneObjectPositionAnimation> slide, const char* stand, float outerEdge,
             float offscreen, float stop, const ConversationCharacterData& data) const;

  float _percentageOfLeftRectanglesRightEdgeFromLeftSideOfScreen = 0.2f;
  float _percentageOfRightRectanglesLeftEdgeFromRightSideOfScreen = 0.2f;
  float _percentageOfLeftRectanglesRightEdgeFromLeftSideOfScreenForiPad = 0.2f;
  float _percentageOfRightRectanglesLeftEdgeFromRightSideOfScreenForiPad = 0.2f;
  Ref<SceneObjectPositionAnimation> _leftCharacterAnimation, _rightCharacterAnimation;
  float _zPositionFromCamera = 9.15f;
  float _worldUnitsAddToOffscreenPosition = 3;
  float _leftCharacterXPercentageOfFinalCharacterPositionInsideRectangle = 1;
  float _rightCharacterXPercentageOfFinalCharacterPositionInsideRectangle = 0;
  Shared<ConversationCharacterData> _leftCharacterData, _rightCharacterData;
};

}  // namespace quillmoor
