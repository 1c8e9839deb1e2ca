/*
 * Checks that one class name that is no combination makes the registry report an error and stay
 * empty, dropping even the valid entry listed before it.
 */
#include "game/match3/specials/combinations/TriggersCombinedController.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using CombinationsTest = EngineTest;

TEST_F(CombinationsTest, AnUnknownClassStopsTheRegistry) {
  const auto registry = SceneObject::Create("Registry")->AddComponent<TriggersCombinedController>();
  registry->assetTriggersCombined = MakeShared<AssetTriggersCombined>();
  registry->assetTriggersCombined->simpleActions = {{"CombinedBombWithBomb"}, {"NormalTile"}};
  // There are as many effects as actions, so the two lists agree in length.
  registry->assetTriggersCombined->destroyEffects.resize(2);
  ExpectError("\"NormalTile\" is no combination");
  registry->InitComponent();
  EXPECT_TRUE(registry->triggersCombined.empty());
}

}  // namespace
}  // namespace quillmoor
