/*
 * Checks the smaller, shifted and darker look that Scrim gives a character, and the way back with
 * UndoScrim. The fixture points both the scale and the position of the animation at the Body
 * child, so one sprite shows scale, height and colour. Before a dialogue line has played the
 * change is immediate; the tests that call OnDialogueLineBehaviourPlay first see it spread over
 * frames.
 */
#include "engine/loop/FrameLoop.h"
#include "engine/render/SpriteRenderer.h"
#include "game/meta/cinematics/conversation/ConversationCharacterScrimAnimation.h"
#include "game/meta/cinematics/tracks/DialogueTracks.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class ScrimTest : public EngineTest {
 protected:
  ScrimTest() {
    AddContent(R"({"template": "ScrimmedCharacter", "components": {
      "RenderersProvider": {}, "ConversationCharacterScrimAnimation": {
        "_renderersProvider": ".", "_scaleTransform": "Body", "_positionTransform": "Body"}},
      "children": {"Body": {"components": {"SpriteRenderer": {}}}}})");
    character = Spawn("ScrimmedCharacter");
    scrim = character->GetComponent<ConversationCharacterScrimAnimation>();
    body = character->GetComponentInChildren<SpriteRenderer>();
    Step();
  }

  float Scale() const { return body->transform->LocalScale().x; }
  float Height() const { return body->transform->LocalPosition().y; }

  Ref<SceneObject> character;
  Ref<ConversationCharacterScrimAnimation> scrim;
  Ref<SpriteRenderer> body;
};

TEST_F(ScrimTest, BeforeAnyLineItActsAtOnce) {
  scrim->Scrim();
  EXPECT_FLOAT_EQ(Scale(), 0.85f);
  EXPECT_FLOAT_EQ(Height(), 0.17f);
  EXPECT_NEAR(body->color.r, 0.34f, 1e-4);
  scrim->UndoScrim();
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  // Undoing brings the scale back to 1 but the green to 0.698, so the restored tint is not plain
  // white.
  EXPECT_NEAR(body->color.g, 0.698f, 1e-4);
}

TEST_F(ScrimTest, SlowFramesStillEndOnTheListeningLook) {
  DialogueLineBehaviour::OnDialogueLineBehaviourPlay();
  scrim->Scrim();
  // Three long frames, 0.18 s in all, must land exactly on the end values without overshooting.
  FrameLoop::Step(0.06);
  FrameLoop::Step(0.06);
  FrameLoop::Step(0.06);
  EXPECT_FLOAT_EQ(Scale(), 0.85f);
  EXPECT_FLOAT_EQ(Height(), 0.17f);
  EXPECT_NEAR(body->color.b, 0.38f, 1e-4);
}

TEST_F(ScrimTest, SpeakingAgainSoonAfterStartsFromTheListeningLook) {
  DialogueLineBehaviour::OnDialogueLineBehaviourPlay();
  scrim->Scrim();
  // Only two frames pass before the reversal, yet it has to start from the full 0.85 and not from
  // a value partway.
  Step(2);
  scrim->UndoScrim();
  EXPECT_FLOAT_EQ(Scale(), 0.85f) << "the first step of the second animation";
  Step(10);
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  EXPECT_FLOAT_EQ(Height(), 0.f);
}

}  // namespace
}  // namespace quillmoor
