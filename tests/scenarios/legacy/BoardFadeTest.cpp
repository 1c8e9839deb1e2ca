/*
 * Checks how a level shows its boards while changing from one to the next. In a fading level a
 * separate camera draws the board into a texture, a quad shows that texture, and the quad's alpha
 * is followed through the change; in a scrolling level that path must be off. The fade is sampled
 * by stepping until the alpha passes a value, each time with a limit in seconds, so the order of
 * the steps matters.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/legacy/presentation/RenderCameraFade.h"
#include "game/presentation/cameras/RenderTextureBuilder.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class BoardFadeTest : public LevelTest {
 protected:
  static Ref<Renderer> Picture() { return ZRGame::Instance()->quadRenderer; }
  static float Alpha() { return Picture()->OwnMaterial()->GetFloat("_Alpha"); }
};

/// content/levels/tests/boards-fade.level: two boards that change by fading, three reds each.
TEST_F(BoardFadeTest, TheBoardsAreDrawnIntoAPictureThatFadesOutAndTheNextBoardFadesIn) {
  StartLevel("boards-fade");
  const auto picture = Picture();
  ASSERT_TRUE(picture);
  ASSERT_TRUE(picture->IsActiveAndEnabled());
  const auto camera = ZRGame::Instance()->renderBoardCamera;
  const auto builder = picture->GetComponent<RenderTextureBuilder>();
  ASSERT_TRUE(camera && builder);
  EXPECT_EQ(camera->targetTexture, builder->renderTexture())
      << "the board camera draws the picture";
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->backgroundColor.a, 0.f) << "cleared to nothing between frames";
  EXPECT_EQ(Alpha(), 1.f) << "faded in with the first board";
  ASSERT_TRUE(picture->GetComponent<RenderCameraFade>());

  const auto first = Manager()->ActiveBoard();
  // One move is enough to win the first board, whose goal is three reds.
  Level().MakeBestMove();
  // The board fades out over a second once its goal is met, and the next fades in over another.
  ASSERT_TRUE(Game().StepUntil([] { return Alpha() < 1; }, 20)) << "the first board is won";
  ASSERT_TRUE(Game().StepUntil([] { return Alpha() < 0.6f; }, 1));
  EXPECT_GT(Alpha(), 0.f) << "half way, not at once";
  // The board may not change while its picture is still visible; the switch is awaited only after
  // the alpha has dropped below 0.05.
  EXPECT_EQ(Manager()->ActiveBoard(), first);
  // Gone, or all but gone as the next board starts to come in.
  ASSERT_TRUE(Game().StepUntil([] { return Alpha() < 0.05f; }, 1));
  ASSERT_TRUE(Game().StepUntil([&] { return Manager()->ActiveBoard() != first; }, 3));
  ASSERT_TRUE(Game().StepUntil([] { return Alpha() > 0.3f; }, 2));
  EXPECT_LT(Alpha(), 0.7f) << "the next board comes in by degrees";
  ASSERT_TRUE(Game().StepUntil([] { return Alpha() == 1; }, 1.5));
  Level().WaitForStableBoard();
}

TEST_F(BoardFadeTest, ALevelThatScrollsItsBoardsDrawsThemStraightToTheScreen) {
  StartLevel("press-yard-after");
  const auto picture = Picture();
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->IsActiveAndEnabled());
  // With no target texture the camera draws to the screen, so the hidden quad leaves no gap.
  EXPECT_FALSE(ZRGame::Instance()->renderBoardCamera->targetTexture);
}

}  // namespace
