/*
 * Checks a fade that moves a material's "_Alpha" over time, with a flag that tells whether a
 * fade-in is running. Each test takes a new fader, starts a fade or raises the board event, steps
 * frames and reads the alpha back from the material.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/legacy/presentation/RenderCameraFade.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using RenderCameraFadeTest = EngineTest;

Ref<RenderCameraFade> Fader() {
  const auto object = SceneObject::Create("Veil");
  // The renderer goes on first, so it is already there when the fade is added.
  object->AddComponent<SpriteRenderer>();
  return object->AddComponent<RenderCameraFade>();
}

TEST_F(RenderCameraFadeTest, AHalfSecondFadeReachesFullAlphaAndStopsAFrameLater) {
  const auto fader = Fader();
  ASSERT_TRUE(fader->material);
  fader->material->SetFloat("_Alpha", 0);
  fader->DoFadeIn(0.5f);
  int frames = 0;
  while (fader->material->GetFloat("_Alpha") < 1 && frames < 120) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 0.5, 0.05);
  EXPECT_TRUE(fader->startFadeIn);
  // The flag is still up on the frame that reaches full alpha and drops only afterwards.
  Step(2);
  EXPECT_FALSE(fader->startFadeIn);
  EXPECT_EQ(fader->material->GetFloat("_Alpha"), 1);
}

TEST_F(RenderCameraFadeTest, AFadeOutReplacesAFadeInFromItsStart) {
  const auto fader = Fader();
  fader->DoFadeIn(1);
  Step(20);
  fader->DoFadeOut(1);
  EXPECT_FALSE(fader->startFadeIn);
  EXPECT_EQ(fader->timeCounter, 0);
  // The 20 frames of fade-in are forgotten: 15 frames are a quarter of the one-second fade-out,
  // counted down from full alpha, which gives 1 - 0.25 = 0.75.
  Step(15);
  EXPECT_NEAR(fader->material->GetFloat("_Alpha"), 0.75, 0.03);
}

TEST_F(RenderCameraFadeTest, WithoutALevelThatFadesTheBoardsShowingOneChangesNothing) {
  const auto fader = Fader();
  fader->material->SetFloat("_Alpha", 0.4f);
  Match3Logic::OnShowBoard(0, 0.5f);
  StepSeconds(1);
  EXPECT_FALSE(fader->startFadeIn);
  EXPECT_FLOAT_EQ(fader->material->GetFloat("_Alpha"), 0.4f);
}

}  // namespace
}  // namespace quillmoor
