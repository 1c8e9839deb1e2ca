#include "engine/cameras/CameraPath.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/Screen.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

/// A camera on a straight track of 100 units, with the behaviour that rides it switched on.
class MovePathCameraTest : public EngineTest {
 protected:
  MovePathCameraTest() {
    Screen::SetSize(1000, 1000);
    const auto track = SceneObject::Create("Track")->AddComponent<CameraPath>();
    track->waypoints = {{0, 5, 0}, {0, 5, -100}};
    const auto animator = SceneObject::Create("Animator")->AddComponent<CameraPathAnimator>();
    animator->cameraPath = track;
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    animator->animationObject = camera->transform;
    behaviour = camera->sceneObject->AddComponent<MovePathCameraBehaviour>();
    behaviour->pathAnimator = animator;
    behaviour->InitComponent();
    behaviour->SetEnabled(true);
    behaviour->isEnable = true;
    MovePathCameraBehaviour::OnAutoMovingEnded.Add(behaviour,
                                                   [this](bool forced) { ends.push_back(forced); });
  }

  /// A finger that goes down, moves by `pixels` downwards in steps of 10 and holds there.
  void Drag(Vec2 from, float pixels) {
    Input::InjectTouchDown(from);
    Step();
    for (float moved = 0; moved <= pixels; moved += 10) {
      Input::InjectTouchMove(from - Vec2{0, moved});
      Step();
    }
  }
  void Lift(Vec2 at) {
    Input::InjectTouchUp(at);
    Step();
  }

  Ref<MovePathCameraBehaviour> behaviour;
  std::vector<bool> ends;
};

// Within the bounds a drag of a tenth of the screen's height moves the camera a tenth of its
// sensibility; released past the last reachable node, it springs back.
TEST_F(MovePathCameraTest, ADragMovesByTheScreenAndSpringsBackFromBeyondTheEnd) {
  behaviour->T_maxDistance = 50;
  behaviour->T_CurrentDistance = 10;
  Drag({500, 600}, 100);
  EXPECT_NEAR(behaviour->T_CurrentDistance, 12.5f, 1e-3f);
  Lift({500, 500});
  behaviour->T_inertia = 0;
  Step();
  EXPECT_NEAR(behaviour->transform->Position().z, -12.5f, 1e-2f);

  behaviour->T_CurrentDistance = 49;
  Drag({500, 900}, 400);
  EXPECT_GT(behaviour->T_CurrentDistance, 50);
  EXPECT_LT(behaviour->T_CurrentDistance, 49 + 10);
  Lift({500, 500});
  StepSeconds(3);
  EXPECT_NEAR(behaviour->T_CurrentDistance, 50, 0.3f);
}

TEST_F(MovePathCameraTest, AnAutomaticMoveEndsUninterruptedUnlessAFingerComesDown) {
  behaviour->StartAutoMove(10.5f, 1);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(behaviour->T_CurrentDistance, 10.5f);
  behaviour->StartAutoMove(30.f, 1);
  StepSeconds(0.3);
  Input::InjectTouchDown({500, 500});
  StepSeconds(0.2);
  Lift({500, 500});
  EXPECT_EQ(ends, (std::vector<bool>{false, true}));
  EXPECT_LT(behaviour->T_CurrentDistance, 30);

  // Towards a smaller distance at a speed the time comes out negative: it arrives at once.
  ends.clear();
  behaviour->T_CurrentDistance = 20;
  behaviour->StartAutoMove(2, 5, true);
  Step(2);
  EXPECT_FLOAT_EQ(behaviour->T_CurrentDistance, 7);
  EXPECT_EQ(ends, (std::vector<bool>{false}));
}

// A tweened move that runs to its end was not interrupted, and says so.
TEST_F(MovePathCameraTest, ATweenedMoveThatRunsToItsEndWasNotInterrupted) {
  behaviour->StartAutoMoveTween(3, 0.5f, false, Ease::Linear);
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(behaviour->T_CurrentDistance, 10.5f);
  EXPECT_EQ(ends, (std::vector<bool>{false}));
}

TEST_F(MovePathCameraTest, TheMaximumOnlyGrowsAndTheSwitchCountsItsSenders) {
  behaviour->T_maxDistance = 20;
  behaviour->SetMaxDistance(3);
  EXPECT_FLOAT_EQ(behaviour->T_maxDistance, 20);
  behaviour->SetMaxDistance(9);
  EXPECT_FLOAT_EQ(behaviour->T_maxDistance, 28);

  behaviour->DisablePathBehaviour(nullptr);
  behaviour->DisablePathBehaviour(nullptr);
  behaviour->EnablePathBehaviour(nullptr);
  EXPECT_FALSE(behaviour->IsEnabled());
  behaviour->EnablePathBehaviour(nullptr);
  EXPECT_TRUE(behaviour->IsEnabled());
  behaviour->EnablePathBehaviour(nullptr);
  EXPECT_EQ(behaviour->pathDisableLock, 0);
}

}  // namespace
}  // namespace quillmoor
