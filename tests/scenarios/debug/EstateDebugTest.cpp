/*
 * Tries the estate's debug menu against the decoration service: buying the choices of a set in
 * bulk, selecting a set, opening a window and running a set's intro. Each test first reaches the
 * world and then makes the menu straight from its asset. The menu's Utilities object holds the
 * sets and carries out the actions, and the results are read from the service or from the screen.
 */
#include "engine/assets/Assets.h"
#include "game/debug/estate/VastmarkEstateDebugUtilities.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/startup/boot/Service.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {
namespace {

class EstateDebugTest : public WorldTest {
 protected:
  Ref<VastmarkEstateDeviceDebugger> OpenMenu() {
    const auto made = Instantiate(Assets::Get<SceneObject>("VastmarkEstateDeviceDebugger"));
    Game().Step();
    return made->GetComponent<VastmarkEstateDeviceDebugger>();
  }
};

TEST_F(EstateDebugTest, PurchasingAllButOneUnlocksEveryChoiceButTheLast) {
  ReachTheWorld();
  const auto menu = OpenMenu();
  ASSERT_TRUE(menu);
  const auto decorations = Service::Get<MetaDecoService>();
  const auto& sets = menu->Utilities()->DecoSets();
  // A set with a single choice would leave nothing to buy once the last one is left out, so one
  // with at least two is looked for.
  const auto set = std::ranges::find_if(
      sets, [](const auto& s) { return s->decoChoicesReferences.size() >= 2; });
  ASSERT_NE(set, sets.end());
  const auto& bundles = (*set)->decoChoicesReferences;
  // Asks the service anew on each call, so the same lambda serves before and after a purchase.
  const auto stateOf = [&](std::size_t i) {
    return decorations->GetDecoChoiceState(bundles[i].decoChoiceId, DecoChoiceState::Locked);
  };
  // The last choice is later compared with this state and not with Locked, since it need not be
  // locked to begin with.
  const DecoChoiceState lastBefore = stateOf(bundles.size() - 1);
  // The last argument shifts how many choices are bought. In a set of three, -1 unlocks the first
  // two and leaves the third as it was, and the later call with 0 unlocks that one too.
  VastmarkEstateDebugUtilities::PurchaseAllDecoOptions(**set, *decorations, -1);
  for (std::size_t i = 0; i + 1 < bundles.size(); ++i)
    EXPECT_EQ(stateOf(i), DecoChoiceState::Unlocked);
  EXPECT_EQ(stateOf(bundles.size() - 1), lastBefore);
  VastmarkEstateDebugUtilities::PurchaseAllDecoOptions(**set, *decorations, 0);
  EXPECT_EQ(stateOf(bundles.size() - 1), DecoChoiceState::Unlocked);
}

TEST_F(EstateDebugTest, ChoosingASetKeepsTheMenuAndOpeningAWindowPutsItAway) {
  ReachTheWorld();
  const auto menu = OpenMenu();
  ASSERT_FALSE(menu->Utilities()->DecoSets().empty());
  menu->Utilities()->SelectDecoSet(menu->Utilities()->DecoSets().front());
  Game().Step();
  // The handle turns false once the menu is gone, as the end of this test shows, so testing it
  // tells whether the menu is still there.
  EXPECT_TRUE(menu);
  menu->Utilities()->OnDebugActionExecuted(
      VastmarkEstateDebugUtilities::VastmarkEstateDebugActions::OpenIntroPopup);
  Game().Step();
  EXPECT_FALSE(menu);
}

// In the estate the intro shows the set's letter and then its store front, with no callback to
// call.
TEST_F(EstateDebugTest, RunIntroSequenceShowsTheSetsLetterAndThenItsStoreFront) {
  ReachTheWorld();
  LoadChapter("VastmarkEstate");
  const auto menu = OpenMenu();
  ASSERT_TRUE(menu);
  menu->Utilities()->StartIntroSequence();
  Player().WaitForText("Let's see!");  // The set's letter.
  Player().Tap("Let's see!");
  Player().WaitFor("DecoSetStoreFrontPopup");
  EXPECT_FALSE(Logged("[MetaDecoService]")) << "the intro ran to its end";
}

}  // namespace
}  // namespace quillmoor
