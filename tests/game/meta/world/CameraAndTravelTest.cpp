/*
 * Checks how the room's camera moves along its track and how a travel swaps two virtual cameras
 * around a screen effect. Camera positions are fractions of the track, from 0 at the left end to 1
 * at the right, and cameraTrackOriginPercentage is the home that a reset glides back to. Spawning
 * the room registers its camera, so the tests can reach the same one directly, through MetaCamera
 * or through a chapter's intermediator. Moves that take time are stepped until they report that
 * they are done.
 */
#include "engine/animation/Animator.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/camera/MetaCameraChapterIntermediator.h"
#include "game/meta/world/camera/MetaCameraController.h"
#include "game/meta/world/camera/MetaCameraPanning.h"
#include "game/meta/world/travel/Travel.h"
#include "game/startup/boot/Service.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class CameraAndTravelTest : public EngineTest {
 protected:
  CameraAndTravelTest() {
    Service::Set<MetaGameService>(MakeShared<MetaGameService>());
    // The track runs from x -10 to 10. FarLeft at -30 lies beyond its end, and Near at 0.8 lies
    // within the dead space around a camera at 0. The travel cameras start at priorities 10 and 9,
    // so a swap shows in the numbers.
    AddContent(R"([
      {"template": "TestRoomCamera", "children": {
        "Rig": {"components": {"MetaCameraHorizontalController": {
          "_followRigController": "Shot", "_leftmostXPosition": -10, "_rightmostXPosition": 10,
          "_deadSpaceArea": 2}}, "children": {
          "Shot": {"position": [0, 2, -10], "components": {"VirtualCamera": {}}}}},
        "Left": {"position": [-6, 0, 0]}, "FarLeft": {"position": [-30, 0, 0]},
        "Near": {"position": [0.8, 0, 0]}}},
      {"template": "TestTravel", "children": {
        "Brain": {"components": {"Camera": {}, "CameraBrain": {"blendSeconds": 0}}},
        "Here": {"components": {"VirtualCamera": {"priority": 10}}},
        "There": {"components": {"VirtualCamera": {"priority": 9}}},
        "Effect": {"components": {"TravelScreenTransitionManager": {}, "Animator": {"states": {
          "Idle": {"length": 1}, "TravelExitEffect": {"length": 0.2}, "TravelEntranceEffect": {"length": 0.2}}}}},
        "Button": {"components": {"Travel": {"_virtualCameraToTravelTo": "../There",
          "_transitionController": "../Effect", "_followRigBrain": "../Brain"}}}}}])");
    room = Spawn("TestRoomCamera");
    camera = room->transform->Find("Rig")->GetComponent<MetaCameraHorizontalController>();
  }
  // The services are shared through Service, so they are cleared before another test sets its own.
  ~CameraAndTravelTest() override { Service::ResetAll(); }

  Ref<SceneObject> room;
  Ref<MetaCameraHorizontalController> camera;
  Ref<Transform> Point(std::string_view name) const { return room->transform->Find(name); }
};

TEST_F(CameraAndTravelTest, TheCameraRegistersOnceAndStartsWhereItStands) {
  EXPECT_EQ(MetaCamera::Get(), Ref<IMetaCameraController>(camera));
  // The shot stands at x 0, which is (0 + 10) / 20 = 0.5 of the track.
  EXPECT_FLOAT_EQ(camera->currentPosition(), 0.5f);
  EXPECT_FLOAT_EQ(camera->cameraTrackOriginPercentage(), 0.5f);
  EXPECT_TRUE(camera->isInputEnabled());
}

TEST_F(CameraAndTravelTest, AGlideHomeTakesAtMostHalfASecond) {
  camera->SetCurrentPosition(0.1f);
  // A negative start marks that the callback has not run yet, as 0 could be a real duration.
  float glide = -1;
  camera->resetController()->StartResetProcess(true, [&](float seconds) -> Routine {
    glide = seconds;
    return {};
  });
  EXPECT_TRUE(StepUntil([&] { return glide >= 0; }, 2));
  // The way from 0.1 to 0.5 would take 0.4 / 0.5 = 0.8 seconds, so the cap decides.
  EXPECT_FLOAT_EQ(glide, 0.5f);  // min(0.4 / 0.5, 0.5)
  EXPECT_FLOAT_EQ(camera->currentPosition(), 0.5f);
}

TEST_F(CameraAndTravelTest, LookingAtATargetMakesItTheHomeUnlessItIsInView) {
  const Task<float> near = MetaCamera::MoveToTarget(Point("Near"));
  EXPECT_TRUE(StepUntil([&] { return near.IsDone(); }, 1));
  EXPECT_EQ(near.Result(), 0);  // Inside the dead zone: no move.
  EXPECT_FLOAT_EQ(camera->currentPosition(), 0.5f);

  const Task<float> left = MetaCamera::MoveToTarget(Point("FarLeft"));
  EXPECT_TRUE(StepUntil([&] { return left.IsDone(); }, 2));
  // The target gives (-30 + 10) / 20 = -1, which is outside the track and becomes 0. Both the home
  // and the camera end up there.
  EXPECT_FLOAT_EQ(camera->cameraTrackOriginPercentage(), 0);  // Clamped to the left end.
  EXPECT_FLOAT_EQ(camera->currentPosition(), 0);

  // Releasing the target brings back the home from before the move, 0.5.
  camera->ReleaseCameraTarget();
  EXPECT_FLOAT_EQ(camera->cameraTrackOriginPercentage(), 0.5f);
  EXPECT_EQ(MetaCamera::MoveToTarget(nullptr).Result(), 0);  // Answers at once.
}

TEST_F(CameraAndTravelTest, LockingIsAPlainSwitch) {
  camera->LockCamera(true);
  camera->LockCamera(true);
  EXPECT_FALSE(camera->isInputEnabled());
  // Locks are not counted: one unlock undoes both locks above, and it also starts a reset.
  camera->LockCamera(false);
  EXPECT_TRUE(camera->isInputEnabled());
  EXPECT_TRUE(camera->resetController()->isResetInProgress());
}

// Chapter content reaches the loaded room's camera through it, and nothing once the room is gone.
TEST_F(CameraAndTravelTest, TheIntermediatorPassesEverythingToTheLoadedCamera) {
  const auto chapter = Make<MetaCameraChapterIntermediator>();
  EXPECT_FLOAT_EQ(chapter->pathDelta(), 20);
  EXPECT_FLOAT_EQ(chapter->GetMinPosition(), -10);
  chapter->SetCurrentPosition(0.25f);
  EXPECT_FLOAT_EQ(camera->currentPosition(), 0.25f);
  EXPECT_FLOAT_EQ(chapter->currentPosition(), 0.25f);
  // Makes the current position the new home, so the origin moves from 0.5 to 0.25.
  chapter->SaveCameraTarget();
  EXPECT_FLOAT_EQ(chapter->cameraTrackOriginPercentage(), 0.25f);
  chapter->SetCameraLocked(true);
  EXPECT_FALSE(chapter->isInputEnabled());
  chapter->LockCamera(false);
  EXPECT_TRUE(camera->isInputEnabled());

  Destroy(room);
  // Lets the destruction take effect before the intermediator is asked again; from then on it
  // answers with 0 and false.
  Step();
  EXPECT_FLOAT_EQ(chapter->pathDelta(), 0);
  EXPECT_FALSE(chapter->isInputEnabled());
  chapter->SetCurrentPosition(1);  // Nothing to move, and no fault.
  EXPECT_FLOAT_EQ(chapter->currentPosition(), 0);
}

TEST_F(CameraAndTravelTest, ASecondTapDuringATravelChangesNothing) {
  const auto travel = Spawn("TestTravel");
  Step();
  const auto here = travel->transform->Find("Here")->GetComponent<VirtualCamera>();
  const auto there = travel->transform->Find("There")->GetComponent<VirtualCamera>();
  const auto effect =
      travel->transform->Find("Effect")->GetComponent<TravelScreenTransitionManager>();
  const auto button = travel->transform->Find("Button")->GetComponent<Travel>();
  button->TravelToDestination();
  // If this tap started a travel of its own, the priorities could be swapped twice and end where
  // they began.
  button->TravelToDestination();
  // The test reports the ends of the animations itself instead of waiting for them. The cameras
  // swap when the exit effect ends, and the travel is over only when the entrance effect ends.
  effect->ExitAnimationFinished();
  EXPECT_EQ(here->priority, 9);
  EXPECT_EQ(there->priority, 10);
  effect->EntranceAnimationFinished();
  EXPECT_FALSE(button->isTravelling());
  // A handler left over from the finished travel would swap the priorities back here.
  effect->ExitAnimationFinished();  // No longer listening.
  EXPECT_EQ(there->priority, 10);
}

}  // namespace
}  // namespace quillmoor
