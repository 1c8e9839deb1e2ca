/*
 * Checks which screen region a tooltip takes for a chest, how an NPC picks its next tick, and how
 * characters are found by id. The tick picker is given the time and the roll as arguments, so its
 * results are exact; the lookup chooses among characters that share an id, so its test repeats the
 * call and collects the names.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/meta/tooltips/ScreenToolTipManager.h"
#include "game/meta/world/characters/NPCCharacter.h"
#include "game/meta/world/characters/NPCManager.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class TooltipsAndCharactersTest : public EngineTest {};

TEST_F(TooltipsAndCharactersTest, AChestTakesTheFirstRegionItOverlaps) {
  ScreenToolTipManager manager(MakeShared<ScreenToolTipManagerData>(), nullptr);
  manager.ComputeRegions({0, 0, 900, 400});  // Sides of 100, a top of 100.
  struct Case {
    Rect chest;
    ScreenToolTipBoundary expected;
  };
  // The region lines lie at x 100 and 800 and at y 300. The second chest spans x 80 to 120 and so
  // touches two regions, while the one at 850 lies wholly past 800.
  const Case cases[] = {
      {{20, 320, 40, 40}, ScreenToolTipBoundary::TopFarLeft},
      {{80, 320, 40, 40}, ScreenToolTipBoundary::TopFarLeft},  // On the line: the first wins.
      {{400, 320, 40, 40}, ScreenToolTipBoundary::TopMiddle},
      {{850, 320, 40, 40}, ScreenToolTipBoundary::TopFarRight},
      {{20, 20, 40, 40}, ScreenToolTipBoundary::BottomFarLeft},
      {{400, 20, 40, 40}, ScreenToolTipBoundary::BottomMiddle},
      {{850, 20, 40, 40}, ScreenToolTipBoundary::BottomFarRight},
      {{2000, 2000, 40, 40}, ScreenToolTipBoundary::TopMiddle},  // Off the canvas.
  };
  for (const auto& [chest, expected] : cases) {
    const auto element = RectTransform::Create("Chest");
    element->SetSize({chest.width, chest.height});
    // The cases give a corner, but the element is placed by its middle: a chest at 20, 320 with
    // sides of 40 goes to 40, 340.
    element->SetPosition({chest.x + chest.width / 2, chest.y + chest.height / 2, 0});
    EXPECT_EQ(manager.SetUpScreenToolTipBoundary(element), expected) << chest.x << ", " << chest.y;
  }
}

TEST_F(TooltipsAndCharactersTest, TicksRestAfterPlayingUnlessNothingElseCan) {
  using Tick = NPCTicksPlayer::TickConfiguration;
  std::vector<Tick> ticks{{"Wave", 1, 10, 5}, {"Nod", 3, 0}};
  EXPECT_EQ(NPCTicksPlayer::PickTick(ticks, 12, 0.1f), 1);  // Wave rests until 15.
  // Wave is ready again at 5 + 10 = 15. The weights 1 and 3 add up to 4, so a roll of 0.1 gives
  // 0.4 and falls to Wave, while 0.9 gives 3.6 and falls to Nod.
  EXPECT_EQ(NPCTicksPlayer::PickTick(ticks, 15, 0.1f), 0);
  EXPECT_EQ(NPCTicksPlayer::PickTick(ticks, 15, 0.9f), 1);
  ticks[1].lastPlayed = 11.5f;
  ticks[1].repeatingCooldownInSeconds = 10;
  EXPECT_EQ(NPCTicksPlayer::PickTick(ticks, 12, 0.1f), 0);  // None qualifies: all may play.
  const std::vector<Tick> weightless{{"A", 0}, {"B", 0}};
  // With a total weight of 0 the roll cannot choose, and the first tick is taken.
  EXPECT_EQ(NPCTicksPlayer::PickTick(weightless, 0, 0.7f), 0);
}

TEST_F(TooltipsAndCharactersTest, CharactersAreFoundByIdInAnyCase) {
  AddContent(R"([{"template": "TestVillagers", "children": {
    "A": {"components": {"NPCCharacter": {"_id": "Clover"}}},
    "B": {"components": {"NPCCharacter": {"_id": "clover"}}},
    "Manager": {"components": {"NPCManager": {"numToSpawn": 0}}}}}])");
  const auto village = Spawn("TestVillagers");
  const auto manager = NPCManager::Instance();
  ASSERT_TRUE(manager);
  // Clover and clover share one entry, kept under the lower-case id.
  EXPECT_EQ(manager->activeCharacters().at("clover").size(), 2u);
  std::set<std::string> found;
  // If both are equally likely, 40 draws miss one of them about twice in a trillion runs.
  for (int i = 0; i < 40; ++i)
    found.insert(manager->GetCharacterById("CLOVER")->sceneObject->Name());
  EXPECT_EQ(found, (std::set<std::string>{"A", "B"}));
  EXPECT_EQ(manager->GetCharacterById("Bram"), nullptr);
  // An inactive character is no longer offered, which leaves B as the one answer.
  village->transform->Find("A")->sceneObject->SetActive(false);
  EXPECT_EQ(manager->GetCharacterById("clover")->sceneObject->Name(), "B");
}

}  // namespace
}  // namespace quillmoor
