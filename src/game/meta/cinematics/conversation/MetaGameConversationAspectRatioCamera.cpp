/*
 * Divides the view into three strips and sets the start and end of each speaker's slide from them.
 * Init has to build the strips first, as the setters do nothing without _displayFrame.
 * SetCharacter picks the side, the side's setter drops empty or repeated data, and Place writes
 * the two positions into the slide animation. The slide is only given its positions here; it is
 * not started.
 */
#include "game/meta/cinematics/conversation/MetaGameConversationAspectRatioCamera.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/render/camera/AspectRatioRectangle.h"
#include "game/ui/windows/animations/ObjectAnimations.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameConversationAspectRatioCamera) {
  ENGINE_FIELDS(_percentageOfLeftRectanglesRightEdgeFromLeftSideOfScreen,
                _percentageOfRightRectanglesLeftEdgeFromRightSideOfScreen,
                _percentageOfLeftRectanglesRightEdgeFromLeftSideOfScreenForiPad,
                _percentageOfRightRectanglesLeftEdgeFromRightSideOfScreenForiPad);
  ENGINE_FIELDS(_leftCharacterAnimation, _rightCharacterAnimation, _zPositionFromCamera,
                _worldUnitsAddToOffscreenPosition,
                _leftCharacterXPercentageOfFinalCharacterPositionInsideRectangle,
                _rightCharacterXPercentageOfFinalCharacterPositionInsideRectangle);
}

void MetaGameConversationAspectRatioCamera::Awake() {
  // Unlike the level's, this layout needs no HUD: it is made at once.
  _camera = GetComponent<Camera>();
  // Runs after the camera is fetched, because Init returns at once without one.
  Init();
}

void MetaGameConversationAspectRatioCamera::Init() {
  if (!_camera) return;
  const bool tablet = IsiPadResolution();
  const float left = tablet ? _percentageOfLeftRectanglesRightEdgeFromLeftSideOfScreenForiPad
                            : _percentageOfLeftRectanglesRightEdgeFromLeftSideOfScreen;
  const float right = tablet ? _percentageOfRightRectanglesLeftEdgeFromRightSideOfScreenForiPad
                             : _percentageOfRightRectanglesLeftEdgeFromRightSideOfScreen;
  ResetFrame(/*fitSize=*/false);
  _displayFrame->AddInnerRectangleTakingUpPercentageOfWidth(left, LEFT_STAND);
  // The stage takes what the stands leave, so the three widths add up to 1. With 0.2 on both sides
  // it gets 1 - 0.4 = 0.6.
  _displayFrame->AddInnerRectangleTakingUpPercentageOfWidth(1 - (left + right), CENTER_STAGE);
  _displayFrame->AddInnerRectangleTakingUpPercentageOfWidth(right, RIGHT_STAND);
}

// A side other than left or right is ignored.
void MetaGameConversationAspectRatioCamera::SetCharacter(Side side,
                                                         Shared<ConversationCharacterData> data) {
  if (side == Side::Left) return SetLeftCharacter(std::move(data));
  if (side == Side::Right) return SetRightCharacter(std::move(data));
}

void MetaGameConversationAspectRatioCamera::SetLeftCharacter(
    Shared<ConversationCharacterData> data) {
  // Data already placed is skipped, so the slide's positions are not rewritten for the same
  // speaker. Null data also leaves the last positions standing.
  if (!_displayFrame || !_leftCharacterAnimation || !data || data == _leftCharacterData) return;
  _leftCharacterData = data;
  // With the default values the slide starts 3 units to the left of the stand's left edge (0, then
  // -3) and stops at 1, the edge next to the stage.
  Place(_leftCharacterAnimation, LEFT_STAND, 0, -_worldUnitsAddToOffscreenPosition,
        _leftCharacterXPercentageOfFinalCharacterPositionInsideRectangle, *data);
}

void MetaGameConversationAspectRatioCamera::SetRightCharacter(
    Shared<ConversationCharacterData> data) {
  if (!_displayFrame || !_rightCharacterAnimation || !data || data == _rightCharacterData) return;
  _rightCharacterData = data;
  // The mirror of the left side: it starts 3 units to the right of the edge at 1 and by default
  // stops at 0, again the edge next to the stage.
  Place(_rightCharacterAnimation, RIGHT_STAND, 1, _worldUnitsAddToOffscreenPosition,
        _rightCharacterXPercentageOfFinalCharacterPositionInsideRectangle, *data);
}

void MetaGameConversationAspectRatioCamera::Place(Ref<SceneObjectPositionAnimation> slide,
                                                  const char* stand, float outerEdge,
                                                  float offscreen, float stop,
                                                  const ConversationCharacterData& data) const {
  const AspectRatioRectangle* strip = _displayFrame->GetInnerRectangle(stand);
  if (!strip) return;
  Vec3 start = strip->GetPointOnPlane(outerEdge, data.yOffset) + Vec3{offscreen, 0, 0};
  Vec3 end = strip->GetPointOnPlane(stop, data.yOffset);
  // Both ends get the same fixed depth in place of the strip's own z, so the speaker does not
  // drift nearer or farther while sliding.
  start.z = end.z = _zPositionFromCamera;
  slide->StartPosition = start;
  slide->EndPosition = end;
}

}  // namespace quillmoor
