/*
 * Scenario tests that play the level "collect-ten" and drive the scrim directly through the system
 * held by GameManager. One lifts a control onto the scrim canvas and back, comparing its parent,
 * sibling index, position and scale with values taken beforehand. The other opens board cells in
 * the scrim and reads the result from the canvas and its image's material.
 */
#include "engine/render/Material.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/startup/boot/GameManager.h"
#include "game/tutorials/scrim/ScrimCanvas.h"
#include "game/tutorials/scrim/ScrimSystem.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

class TutorialScrimTest : public LevelTest {
 protected:
  static Ref<ScrimSystem> Scrim() { return GameManager::Instance()->scrimSystem; }
};

TEST_F(TutorialScrimTest, ALiftedControlComesBackToItsPlaceAndItsPlaceholderGoes) {
  StartLevel("collect-ten");
  const Ref<Transform> button = Onlooker::Find("IcePick").front()->transform;
  const Ref<Transform> parent = button->Parent();
  const int index = button->SiblingIndex();
  const Vec3 position = button->Position(), scale = button->LocalScale();
  int returned = 0;

  Scrim()->CreateScrim();
  ASSERT_TRUE(Scrim()->hasActiveScrim());
  Scrim()->AddObjectToScrim(button, [&](Ref<Transform>) { ++returned; });
  // This lift passes no callback. Were it to replace the first record, the remembered parent would
  // be the scrim canvas and returned would end at 0 instead of 1.
  Scrim()->AddObjectToScrim(button);
  EXPECT_EQ(button->Parent(), Scrim()->scrimCanvas()->transform);
  EXPECT_EQ(parent->Child(index)->Name(), "Scrim Object Placeholder");
  Step();

  Scrim()->RemoveScrim();
  EXPECT_FALSE(Scrim()->hasActiveScrim());
  EXPECT_EQ(button->Parent(), parent);
  EXPECT_EQ(button->SiblingIndex(), index);
  EXPECT_LT(Distance(button->Position(), position), 0.01f);
  EXPECT_EQ(button->LocalScale(), scale);
  EXPECT_EQ(returned, 1) << "the first lift is the one remembered";
  Step();
  // Checked after another Step, so the placeholder need not be gone the moment RemoveScrim
  // returns.
  EXPECT_TRUE(Onlooker::Find("Scrim Object Placeholder").empty());
}

TEST_F(TutorialScrimTest, BoardCellsStayOpenUntilTheyAreCleared) {
  StartLevel("collect-ten");
  Scrim()->ScrimBoardCells({{1, 2}, {5, 6}});
  // A second call adds to the open cells instead of replacing them: 2 + 1 gives the _CellCount of
  // 3 below.
  Scrim()->ScrimBoardCells({{3, 3}});
  const Ref<ScrimCanvas> canvas = Scrim()->scrimCanvas();
  ASSERT_TRUE(canvas);
  for (const Cell cell : {Cell{1, 2}, Cell{5, 6}, Cell{3, 3}})
    EXPECT_TRUE(canvas->IsTileCurrentlyScrimmed(cell));
  // The first open cell with its coordinates swapped, which catches a mix-up of the two.
  EXPECT_FALSE(canvas->IsTileCurrentlyScrimmed({2, 1}));
  EXPECT_GT(canvas->cellSize, 0);
  EXPECT_EQ(canvas->scrimImage()->material->GetFloat("_CellCount"), 3);
  Scrim()->ClearScrimmedBoardCells();
  EXPECT_FALSE(canvas->IsTileCurrentlyScrimmed({1, 2}));
  EXPECT_EQ(canvas->scrimImage()->material->GetFloat("_CellCount"), 0);
}

}  // namespace
}  // namespace quillmoor
