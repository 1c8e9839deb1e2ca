/*
 * Starts one level for each of three device levels and compares its scenery, camera filter and
 * graphics quality with a table. The stored preference is written before the level starts, so that
 * the layout is built with it. VeryLow and Low share quality 0 and differ in the fireflies alone.
 */
#include "engine/reflect/Enum.h"
#include "engine/render/Graphics.h"
#include "game/presentation/cameras/Tobren_LookupFilter.h"
#include "game/presentation/quality/QualityConfig.h"
#include "game/ui/hud/layout/BaseLayout.h"
#include "platform/storage/Preferences.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

using DeviceLevel = QualityConfig::DeviceLevel;

struct Scenery {
  DeviceLevel level;
  bool fireflies, stars, filter;
  int qualityLevel;
};

class DeviceLevelsTest : public LevelTest, public testing::WithParamInterface<Scenery> {};

/// The level stays at its default unless something outside the game stored another.
TEST_P(DeviceLevelsTest, TheLevelsSceneryFollowsTheStoredDeviceLevel) {
  const Scenery expected = GetParam();
  // Low is tested with nothing stored, which also proves that it is the default.
  if (expected.level != DeviceLevel::Low)
    platform::Preferences::SetInt("CustomDeviceLevel", int(expected.level));
  StartLevel("12");
  const auto layouts = FindComponents<BaseLayout>();
  ASSERT_EQ(layouts.size(), 1u);
  const Ref<Transform> layout = layouts.front()->transform;
  // A missing object counts as inactive, and so does one whose parent is switched off, so a false
  // result doesn't tell these apart.
  const auto active = [&](std::string_view name) {
    const Ref<Transform> found = layout->Find(name);
    return found && found->sceneObject->ActiveInHierarchy();
  };
  EXPECT_EQ(active("Scenery/Fireflies"), expected.fireflies);
  EXPECT_EQ(active("Scenery/Stars"), expected.stars);
  const auto filter = layout->Find("BackgroundCamera")->GetComponent<Tobren_LookupFilter>();
  ASSERT_TRUE(filter);
  EXPECT_EQ(filter->IsEnabled(), expected.filter);
  EXPECT_EQ(Graphics::qualityLevel, expected.qualityLevel);
}

// The last argument names each case after its device level, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Levels, DeviceLevelsTest,
                         testing::Values(Scenery{DeviceLevel::VeryLow, false, false, false, 0},
                                         Scenery{DeviceLevel::Low, true, false, false, 0},
                                         Scenery{DeviceLevel::High, true, true, true, 1}),
                         [](const auto& info) { return engine::EnumName(info.param.level); });

}  // namespace
}  // namespace quillmoor
