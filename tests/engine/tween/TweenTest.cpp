/*
 * Runs tweens frame by frame on one object and compares its state and the order of callbacks with
 * exact expectations. A step is 1/60 s, so 60 steps make a second and the frame counts below
 * translate directly into tween progress. Callbacks made by Note append to the fixture's list,
 * which shows what fired, in what order, and what stayed silent.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Action<> Note(std::string text) {
    // The text is copied into the callback, which runs long after Note has returned, while the
    // list is reached through the fixture.
    return [this, text] { notes.push_back(text); };
  }
  float X() const { return object->transform->Position().x; }

  Ref<SceneObject> object = SceneObject::Create("Gem");
  std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsOnTheExactFrame) {
  const auto move = tween::MoveX(object, 6, 0.5f).Delay(0.5f).OnStart(Note("start"));
  move.OnComplete(Note("complete")).OnKill(Note("kill"));
  Step(10);
  // Moved during the delay: the tween must start from 2, not from the 0 it was created at.
  object->transform->SetPosition({2, 1, 0});
  Step(35);
  // Frame 45 is halfway through the move. The default ease has covered three quarters by then: 2 +
  // 4 × 0.75 = 5.
  EXPECT_NEAR(X(), 5, 1e-3);
  Step(15);
  EXPECT_EQ(object->transform->Position(), Vec3(6, 1, 0));
  EXPECT_THAT(notes, ElementsAre("start", "complete", "kill"));
  EXPECT_FALSE(move);
}

TEST_F(TweenTest, LoopsInEachMode) {
  using enum tween::LoopType;
  for (const auto& [type, midway, end] :
       {std::tuple(Restart, 1, 4), std::tuple(Yoyo, 3, 0), std::tuple(Incremental, 5, 8)}) {
    object->transform->SetPosition(kZero);
    tween::MoveX(object, 4, 1).SetEase(Ease::Linear).Loops(2, type);
    // 75 frames are 1.25 s, a quarter into the second loop: Restart is at 1, Yoyo on its way back
    // at 3, Incremental at 4 + 1 = 5. The next 45 finish the tween before the following case
    // reuses the object.
    Step(75);
    EXPECT_NEAR(X(), midway, 1e-3);
    Step(45);
    EXPECT_NEAR(X(), end, 1e-3);
  }
}

TEST_F(TweenTest, SpeedBasedPathTakesItsLength) {
  const auto path = tween::MovePath(object, {{3, 0, 0}, {3, 4, 0}}, 7, tween::PathType::Linear);
  // Speed-based, the 7 means units per second; the path is 3 + 4 = 7 long, so it takes one second.
  // Half of it, 3.5, ends 0.5 up the second leg.
  EXPECT_FLOAT_EQ(path.SpeedBased().SetEase(Ease::Linear).Duration(), 1);
  Step(30);
  EXPECT_NEAR(Distance(object->transform->Position(), Vec3(3, 0.5f, 0)), 0, 1e-3);
}

TEST_F(TweenTest, SequenceKeepsOrderOverLoopsAndRewinds) {
  const auto sequence = tween::Sequence(object)
                            .AppendCallback(Note("first"))
                            .Append(tween::MoveX(object, 1, 0.02f))
                            .Append(tween::MoveX(object, 5, 0.02f))
                            .AppendCallback(Note("last"));
  sequence.Loops(-1);
  // A loop lasts 0.04 s, so this single frame holds two and a half: both callbacks twice, then
  // "first" again.
  FrameLoop::Step(0.1);
  EXPECT_THAT(notes, ElementsAre("first", "last", "first", "last", "first"));
  sequence.Rewind();
  Step();
  // Both moves write x, and the second began at 1, so the first must be undone last to give 0. The
  // step before shows that a rewound sequence stays at its start.
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, KillByTargetCanCompleteAndSwingsEndWhereTheyBegan) {
  tween::PunchScale(object, kOne, 1).OnComplete(Note("complete"));
  tween::ShakePosition(object, 1, 0.5f);
  Step(3);
  EXPECT_GT(object->transform->LocalScale().x, 1.5f);
  // The tweens were made on the object but are found by its transform. Completing them puts scale
  // and position back, as a swing ends where it began.
  EXPECT_EQ(tween::Kill(object->transform, true), 2);
  EXPECT_EQ(object->transform->LocalScale(), kOne);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(TweenTest, LapsesSilentlyWithItsTargetButReleasesWhoeverWaits) {
  const auto move = tween::MoveX(object, 1, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  // The target goes away inside the tween's own update. Neither callback may run after that, but
  // the task must finish or its waiter would hang.
  move.OnUpdate([this] { DestroyImmediate(object); });
  const Task<> waiting = move.AsTask();
  Step(2);
  EXPECT_TRUE(waiting.IsDone());
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, ReachesRectanglesColoursAndMaterials) {
  const Ref<RectTransform> panel = RectTransform::Create("Panel", nullptr);
  const Ref<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
  tween::AnchoredMoveY(panel, 40, 0.1f);
  tween::Fade(panel, 0.5f, 0.1f);
  tween::Fade(object, 0, 0.1f).From();
  tween::MaterialFloat(sprite->OwnMaterial(), "_Alpha", 0.25f, 0.1f);
  // Checked before any step: From applies its starting value at once, then fades to the alpha the
  // sprite had.
  EXPECT_EQ(sprite->color.a, 0);
  Step(6);
  EXPECT_EQ(panel->LocalPosition().y, 40);
  EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5f);
  EXPECT_EQ(sprite->color, Color::White());
  EXPECT_EQ(sprite->sharedMaterial->GetFloat("_Alpha"), 0.25f);
}

TEST_F(TweenTest, OnlyUnscaledCallsComeWhileTimeStands) {
  Time::SetScale(0);
  tween::DelayedCall(object, 0.1f, Note("scaled"));
  tween::DelayedCall(nullptr, 0.1f, Note("unscaled")).Unscaled();
  Step(10);
  EXPECT_THAT(notes, ElementsAre("unscaled"));
}

}  // namespace
}  // namespace engine
