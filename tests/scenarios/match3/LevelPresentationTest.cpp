#include "engine/reflect/Describe.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/legacy/presentation/UICounterController.h"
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
  void Init() override { calls.push_back("init"); }
  void FadeIn() override { calls.push_back("in"); }
  void FadeOut() override { calls.push_back("out"); }
  std::vector<std::string> calls;
};
ENGINE_DESCRIBE(NotingCounter) {}

TEST_F(LevelPresentationTest, AHudCounterIsMadeFadedOutAndStaysBlockedOnceHiddenForGood) {
  AddContent(R"({"template": "UICounter_Test", "components": {"NotingCounter": {}}})");
  StartLevel("first-ripples");
  UICounterController controller;
  ExpectError("UICounter_Missing");
  controller.Init("UICounter_Missing", nullptr);
  EXPECT_FALSE(controller.isValid);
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
  controller.BlockUI(false);
  EXPECT_TRUE(counter->isBlocked);
  // Made by the HUD, which starts it, then started and faded out by its owner.
  EXPECT_THAT(counter->calls, testing::ElementsAre("init", "init", "out", "in", "out", "out"));
}

}  // namespace
}  // namespace quillmoor
