/*
 * Checks how a conversation camera divides its view into two character stands with a stage between
 * them, and where it sends the two speakers. The fixture spawns a template whose camera component
 * refers to the children Left and Right by name. The tests read the rectangles from the camera,
 * hand it speakers with SetCharacter and compare the start and end positions of the slide
 * animations with points on those rectangles.
 */
#include "engine/render/Camera.h"
#include "game/match3/render/camera/AspectRatioRectangle.h"
#include "game/meta/cinematics/conversation/MetaGameConversationAspectRatioCamera.h"
#include "game/ui/windows/animations/ObjectAnimations.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class ConversationCameraTest : public EngineTest {
 protected:
  ConversationCameraTest() {
    // The two animation fields hold child names, so they must match the names that the tests pass
    // to Slide.
    AddContent(R"({"template": "TestConversationCamera", "components": {
      "Camera": {"orthographicSize": 2.7},
      "MetaGameConversationAspectRatioCamera": {"_leftCharacterAnimation": "Left", "_rightCharacterAnimation": "Right"}},
      "children": {"Left": {"components": {"SceneObjectPositionAnimation": {}}},
                   "Right": {"components": {"SceneObjectPositionAnimation": {}}}}})");
    camera = Spawn("TestConversationCamera")->GetComponent<MetaGameConversationAspectRatioCamera>();
  }
  Ref<SceneObjectPositionAnimation> Slide(const char* name) const {
    return camera->transform->Find(name)->GetComponent<SceneObjectPositionAnimation>();
  }
  static Shared<ConversationCharacterData> Speaker(float height) {
    const auto data = MakeShared<ConversationCharacterData>();
    data->yOffset = height;
    return data;
  }

  Ref<MetaGameConversationAspectRatioCamera> camera;
};

TEST_F(ConversationCameraTest, TheViewIsCutIntoTwoStandsAndTheStageBetween) {
  const AspectRatioRectangle* frame = camera->GetAspectRatioRectangle();
  ASSERT_TRUE(frame);
  const auto* left = frame->GetInnerRectangle("leftCharacterStand");
  const auto* stage = frame->GetInnerRectangle("centerStage");
  const auto* right = frame->GetInnerRectangle("rightCharacterStand");
  ASSERT_TRUE(left && stage && right);
  EXPECT_NEAR(left->CalculateWidth(), 0.2f * frame->CalculateWidth(), 1e-4f);
  // A fifth on the left and three fifths in the middle leave a fifth for the right stand, which is
  // checked by its outer edge instead.
  EXPECT_NEAR(stage->CalculateWidth(), 0.6f * frame->CalculateWidth(), 1e-4f);
  EXPECT_NEAR(right->GetUpperRight().x, frame->GetUpperRight().x, 1e-4f);
}

TEST_F(ConversationCameraTest, EachSpeakerSlidesInFromBeyondItsOuterEdgeToItsStop) {
  const auto* frame = camera->GetAspectRatioRectangle();
  const auto* left = frame->GetInnerRectangle("leftCharacterStand");
  const auto* right = frame->GetInnerRectangle("rightCharacterStand");
  camera->SetCharacter(Side::Left, Speaker(0.25f));
  camera->SetCharacter(Side::Right, Speaker(0.5f));
  // The left end height is still compared with 0.25 below, so a call for Side::None must not move
  // that speaker to 0.9.
  camera->SetCharacter(Side::None, Speaker(0.9f));

  const Vec3 leftStart = Slide("Left")->StartPosition, leftEnd = Slide("Left")->EndPosition;
  EXPECT_NEAR(leftStart.x, left->GetPointOnPlane(0, 0.25f).x - 3, 1e-4f);
  EXPECT_NEAR(leftEnd.x, left->GetPointOnPlane(1, 0.25f).x, 1e-4f);
  EXPECT_NEAR(leftEnd.y, left->GetPointOnPlane(1, 0.25f).y, 1e-4f);
  EXPECT_FLOAT_EQ(leftStart.z, 9.15f);
  // The right side mirrors the left: it starts three units past the point at 1 and stops at the
  // point at 0.
  EXPECT_NEAR(Slide("Right")->StartPosition.x, right->GetPointOnPlane(1, 0.5f).x + 3, 1e-4f);
  EXPECT_NEAR(Slide("Right")->EndPosition.x, right->GetPointOnPlane(0, 0.5f).x, 1e-4f);
}

}  // namespace
}  // namespace quillmoor
