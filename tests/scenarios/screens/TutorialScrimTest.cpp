/*
 * Checks the tutorial's scrim and the pointers placed over it, in a started level. The scrim lifts
 * controls onto its own canvas and puts them back when it is removed, or keeps chosen board cells
 * open; the hand and the arrows are positioned in the view of its camera. The hand and arrow tests
 * create the scrim before they measure anything, then compare the pointers with positions worked
 * out from the board or the control.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/startup/boot/GameManager.h"
#include "game/tutorials/pointers/TutorialArrowController.h"
#include "game/tutorials/pointers/TutorialHandController.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "game/ui/scrim/ScrimSystem.h"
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
  // Recorded before the lift, which changes the parent; the return is measured against these
  // values.
  const Ref<Transform> parent = button->Parent();
  const int index = button->SiblingIndex();
  const Vec3 position = button->Position(), scale = button->LocalScale();
  int returned = 0;

  Scrim()->CreateScrim();
  ASSERT_TRUE(Scrim()->hasActiveScrim());
  Scrim()->AddObjectToScrim(button, [&](Ref<Transform>) { ++returned; });
  // Lifts a button that is already on the scrim. If this call recorded the scrim's canvas as the
  // button's home, the button would not go back to its real parent.
  Scrim()->AddObjectToScrim(button);
  EXPECT_EQ(button->Parent(), Scrim()->scrimCanvas()->transform);
  // The placeholder holds the button's index among its siblings, so the others keep theirs while
  // it is away.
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
  EXPECT_TRUE(Onlooker::Find("Scrim Object Placeholder").empty());
}

TEST_F(TutorialScrimTest, BoardCellsStayOpenUntilTheyAreCleared) {
  StartLevel("collect-ten");
  Scrim()->ScrimBoardCells({{1, 2}, {5, 6}});
  // Adds to the open cells instead of replacing them: two and then one make the 3 that _CellCount
  // reports. No CreateScrim comes before, so the first call brings up the canvas by itself.
  Scrim()->ScrimBoardCells({{3, 3}});
  const Ref<ScrimCanvas> canvas = Scrim()->scrimCanvas();
  ASSERT_TRUE(canvas);
  for (const Cell cell : {Cell{1, 2}, Cell{5, 6}, Cell{3, 3}})
    EXPECT_TRUE(canvas->IsTileCurrentlyScrimmed(cell));
  // The mirror image of {1, 2}, which would count as open if the two indices were swapped.
  EXPECT_FALSE(canvas->IsTileCurrentlyScrimmed({2, 1}));
  EXPECT_GT(canvas->cellSize, 0);
  EXPECT_EQ(canvas->scrimImage()->material->GetFloat("_CellCount"), 3);
  Scrim()->ClearScrimmedBoardCells();
  EXPECT_FALSE(canvas->IsTileCurrentlyScrimmed({1, 2}));
  EXPECT_EQ(canvas->scrimImage()->material->GetFloat("_CellCount"), 0);
}

TEST_F(TutorialScrimTest, TheHandRestsItsFingerOnACellAndSwipesToItsNeighbour) {
  StartLevel("collect-ten");
  Scrim()->CreateScrim();
  const Ref<TutorialHandController> hand =
      Spawn("TutorialHand")->GetComponent<TutorialHandController>();
  const Ref<Animator> animator = hand->GetComponent<Animator>();
  EXPECT_FALSE(animator->IsEnabled()) << "still until told how to tap";

  // Carries a cell's position from one camera's view to the other's: world to screen through the
  // game's camera, then screen to world through the scrim's.
  const auto scrimPoint = [&](Cell cell) {
    const Vec3 world = Manager()->gameBoard()->Item(cell)->transform->Position();
    return Scrim()->scrimCamera()->ScreenToWorldPoint(
        Manager()->gameCamera->WorldToScreenPoint(world));
  };
  // Neighbours in a row differ in the second index, so this is a cell's width in the scrim's view.
  // The hand belongs half a cell to the right of the cell's position and a whole one below it:
  // with a width of 2, a cell at (4, 6) puts the hand at (5, 4).
  const float size = scrimPoint({0, 1}).x - scrimPoint({0, 0}).x;
  ASSERT_GT(size, 0);
  const auto placement = [&](Cell cell) { return scrimPoint(cell) + Vec3(size / 2, -size, 0); };

  hand->SingleTapCell({2, 3});
  EXPECT_LT(Distance(hand->transform->Position(), placement({2, 3})), 1e-3f);
  EXPECT_TRUE(animator->IsEnabled());

  hand->SwipeCoords({2, 3}, DirectionToMoveTile::Right);
  // By now the hand is within a quarter cell of the midpoint between {2, 3} and {2, 4}. A second
  // later it is left of that point again, which a single swipe to the right could not bring about.
  StepSeconds(0.75);
  const Vec3 halfWay = (placement({2, 3}) + placement({2, 4})) / 2.f;
  EXPECT_LT(Distance(hand->transform->Position(), halfWay), size / 4);
  StepSeconds(1);
  EXPECT_LT(hand->transform->Position().x, halfWay.x) << "each swipe starts again at the cell";
}

TEST_F(TutorialScrimTest, AnArrowStandsBesideTheControlItPointsAt) {
  AddContent(R"({"template": "ArrowStep",
    "components": {"TutorialArrowController": {"_arrowPrefab": "@TutorialArrow"}}})");
  StartLevel("collect-ten");
  Scrim()->CreateScrim();
  const Ref<TutorialArrowController> arrows =
      Spawn("ArrowStep")->GetComponent<TutorialArrowController>();
  const Ref<RectTransform> button =
      Onlooker::Find("IcePick").front()->transform.As<RectTransform>();
  const auto screenPointOf = [](Ref<Transform> object) {
    return Vec2(Scrim()->scrimCamera()->WorldToScreenPoint(object->Position()));
  };
  const Rect edges = button->ScreenRect();

  arrows->AddTutorialArrow(button, Scrim());
  ASSERT_EQ(arrows->arrowInstances().size(), 1);
  const Ref<TutorialArrow> right = arrows->arrowInstances().back();
  EXPECT_LT(glm::distance(screenPointOf(right->transform), Vec2(edges.Max().x, edges.Center().y)),
            1);
  EXPECT_EQ(right->transform->LocalRotation(), Euler(0, 0, 0));

  const TutorialArrowConfigurationData below{.arrowDirection = TutorialArrow::Direction::Up};
  arrows->AddTutorialArrow(button, Scrim(), &below);
  const Ref<TutorialArrow> up = arrows->arrowInstances().back();
  EXPECT_LT(glm::distance(screenPointOf(up->transform), Vec2(edges.Center().x, edges.Min().y)), 1);
  // A quarter turn takes the arrow's right axis to down. Its left axis, which faces the button
  // when the arrow stands unrotated at the right edge, therefore faces up at the button from
  // below.
  EXPECT_LT(glm::distance(up->transform->LocalRotation() * kRight, -kUp), 1e-4f);

  // The list is empty at once; the arrows themselves are checked after a step, when their
  // references must read false.
  arrows->RemoveAllTutorialArrows(Scrim());
  EXPECT_TRUE(arrows->arrowInstances().empty());
  Step();
  EXPECT_FALSE(right);
  EXPECT_FALSE(up);
}

}  // namespace
}  // namespace quillmoor
