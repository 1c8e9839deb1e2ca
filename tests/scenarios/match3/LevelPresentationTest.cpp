/*
 * Checks what a level shows around and on its board: counters in the HUD, the frame along the
 * board's edge, the bursts of destroyed tiles and the fade of the first tiles. The tests step a
 * running level and read the state of its render objects, such as which exist, which are active
 * and how opaque they are. Much of it rests on counting frames or seconds, so the order of
 * showing, stepping and checking matters.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/legacy/presentation/UICounterController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/pieces/NeighborAwareBackgroundAndBorderRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/counters/UICounter.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

class LevelPresentationTest : public LevelTest {};

/// A counter that notes what it is asked to do.
class NotingCounter : public UICounter {
  ENGINE_TYPE(NotingCounter, UICounter)

 public:
  // The overrides record the call and leave out the base class's work, so the list holds exactly
  // the requests made, in order.
  void Init() override { calls.push_back("init"); }
  void FadeIn() override { calls.push_back("in"); }
  void FadeOut() override { calls.push_back("out"); }
  std::vector<std::string> calls;
};
ENGINE_DESCRIBE(NotingCounter) {}

TEST_F(LevelPresentationTest, AHudCounterIsMadeFadedOutAndStaysBlockedOnceHiddenForGood) {
  // The template names the counter class defined above, and is added before the level starts so
  // that the controller can find it by name.
  AddContent(R"({"template": "UICounter_Test", "components": {"NotingCounter": {}}})");
  StartLevel("first-ripples");
  UICounterController controller;
  ExpectError("UICounter_Missing");
  controller.Init("UICounter_Missing", nullptr);
  EXPECT_FALSE(controller.isValid);
  // Asked of a controller that failed to make its counter, this must pass without reaching for
  // one.
  controller.BlockUI(false);

  controller.Init("UICounter_Test", nullptr);
  ASSERT_TRUE(controller.isValid);
  const Ref<NotingCounter> counter = controller.GetUICounter().As<NotingCounter>();
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->transform->Parent(), ZRGame::Instance()->UI()->UIPanelsFather);
  controller.BlockUI(false);
  EXPECT_FALSE(counter->isBlocked);
  controller.BlockUI(true);
  EXPECT_TRUE(counter->isBlocked);
  controller.HideUIPermanently();
  // Unblocking after the permanent hide must have no effect: the counter stays blocked, and no
  // further "in" is noted.
  controller.BlockUI(false);
  EXPECT_TRUE(counter->isBlocked);
  // Made by the HUD, which starts it, then started and faded out by its owner.
  EXPECT_THAT(counter->calls, testing::ElementsAre("init", "init", "out", "in", "out", "out"));
}

TEST_F(LevelPresentationTest, ACellsFrameIsMadeOnlyOnTheSidesWhereTheBoardEnds) {
  StartLevel("ragged");
  int framed = 0, unframed = 0;
  for (const auto& piece : Manager()->gameBoard()->GetAllPiecesInBoard()) {
    // Inactive objects are searched too, so a cell whose renderer is switched off is still
    // checked.
    const auto cell = piece->GetComponentInChildren<BoardPieceRenderer>(Inactive::Include);
    ASSERT_TRUE(cell);
    const NeighborPresence& has = cell->neighborPresence;
    const bool isEmpty = cell->IsEmpty(piece);
    const std::pair<Ref<EdgeBackgroundBoardPieceRenderer>, bool> sides[] = {
        {cell->topEdge, has.top},
        {cell->rightEdge, has.right},
        {cell->bottomEdge, has.bottom},
        {cell->leftEdge, has.left}};
    int edges = 0;
    for (const auto& [edge, hasNeighbour] : sides) {
      SCOPED_TRACE(piece->sceneObject->Path());
      // Holds in both directions: a missing edge on the board's rim fails, and so does a needless
      // one between two cells or on an empty cell.
      EXPECT_EQ(static_cast<bool>(edge), !isEmpty && !hasNeighbour);
      if (!edge) continue;
      ++edges;
      EXPECT_TRUE(edge->sceneObject->ActiveInHierarchy());
      EXPECT_TRUE(edge->borderObject->ActiveSelf());
    }
    (edges > 0 ? framed : unframed) += 1;
  }
  // Both kinds of cell must occur, or half of the rule would go untested.
  EXPECT_GT(framed, 0);
  EXPECT_GT(unframed, 0);
}

// A destroyed tile's burst whose particles have all died is the next one shown, however soon; the
// five seconds after its first showing, when it would have been put back, leave its second alone.
TEST_F(LevelPresentationTest, ABurstWhoseParticlesHaveDiedIsShownAgainAndLeftOnForItsNewShowing) {
  StartLevel("frost-edge");
  std::vector<Ref<TileGraphicController>> looks;
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
    const auto graphics = tile->tileGraphicController;
    if (!graphics || !graphics->tileDestroyRendererPrefab) continue;
    // The first tile found sets the prefab, and later ones join if they share it, since both
    // showings below must be able to use the same burst.
    if (looks.empty() || graphics->tileDestroyRendererPrefab == looks[0]->tileDestroyRendererPrefab)
      looks.push_back(graphics);
  }
  ASSERT_GE(looks.size(), 2u);
  const auto first = looks[0], second = looks[1];

  first->SpawnDestroyRenderer();
  const Ref<SceneObject> burst = first->tileDestroyRenderer;
  ASSERT_TRUE(burst);
  const auto isAlive = [&] {
    return std::ranges::any_of(burst->GetComponentsInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->IsAlive(); });
  };
  EXPECT_TRUE(isAlive());
  int frames = 0;
  for (; isAlive() && frames < 4 * 60; ++frames) Game().Step();
  ASSERT_FALSE(isAlive());
  // Also gives the frame counts below their margin: the second showing is then at least 11 frames
  // younger than the first, enough to outlast the 10 extra frames.
  ASSERT_GT(frames, 20);

  second->SpawnDestroyRenderer();
  EXPECT_EQ(second->tileDestroyRenderer, burst);
  EXPECT_TRUE(isAlive());
  // At 60 frames a second this brings the first showing to 310 frames, past its 300. If the
  // particles took 60 frames to die, the second showing is then 250 frames old and must still be
  // visible.
  Game().Step(5 * 60 - frames + 10);  // The first showing's five seconds are over.
  EXPECT_TRUE(burst->ActiveSelf());
  EXPECT_FALSE(first->tileDestroyRenderer);
  EXPECT_EQ(second->tileDestroyRenderer, burst);
  // Adds back the head start, so the second showing reaches 310 frames as well.
  Game().Step(frames);  // And the second's.
  EXPECT_FALSE(burst->ActiveSelf());
  EXPECT_FALSE(second->tileDestroyRenderer);
}

// The board's first tiles stay clear while it waits for its objectives to be shown, and every one
// of them fades in, within the board's longest delay, once it lets them appear.
TEST_F(LevelPresentationTest, TheFirstTilesWaitForTheirBoardAndThenEveryOneFadesIn) {
  Launch();
  Level().Launch("autumn-path");
  // Gives null until the manager exists, so the waits below can poll it from the first frame of
  // loading.
  const auto renderer = [] {
    return Match3Manager::IsInstanceValid() ? Manager()->BoardRenderer() : nullptr;
  };
  const auto sprites = [&] {
    std::vector<Ref<TileSpriteRenderer>> found;
    for (const auto& tile : renderer()->gameBoard()->GetAllTilesInBoard()) {
      const auto sprite = tile->GetComponentInChildren<TileSpriteRenderer>();
      // Tiles without the appear effect are left out, as the checks of opacity below would not
      // apply to them.
      if (sprite && sprite->hasAppearEffect && sprite->spriteRenderer) found.push_back(sprite);
    }
    return found;
  };
  StepUntil("the board's tiles", [&] {
    // The checks run from left to right, and each guards the next: the renderer, then its board,
    // then the tiles on it.
    return renderer() && renderer()->hasToWaitToDoAppearEffect() && renderer()->gameBoard() &&
           !renderer()->gameBoard()->GetAllTilesInBoard().empty();
  });
  Game().Step(2);
  // Kept as a list, so that the same tiles are followed through the fade even if the board
  // changes.
  const std::vector<Ref<TileSpriteRenderer>> waiting = sprites();
  ASSERT_GT(waiting.size(), 20u);
  for (const auto& sprite : waiting) EXPECT_EQ(sprite->spriteRenderer->color.a, 0);

  StepUntil("the board to let its tiles appear",
            [&] { return !renderer()->hasToWaitToDoAppearEffect(); });
  // Permission alone must not make the tiles visible; at this point the fade has still to begin.
  for (const auto& sprite : waiting) EXPECT_EQ(sprite->spriteRenderer->color.a, 0);
  // The longest delay plus the longest fade covers the slowest tile, with 0.2 s to spare.
  Game().StepSeconds(renderer()->maxTimeDelayedForTilesToAppear +
                     AbstractTileRenderer::maxAppearTime + 0.2);
  for (const auto& sprite : waiting) {
    ASSERT_TRUE(sprite);
    // Compared with the sprite's own final opacity, which need not be 1.
    EXPECT_EQ(sprite->spriteRenderer->color.a, sprite->spriteRendererFinalAlpha);
  }
}
}  // namespace
}  // namespace quillmoor
