#include "engine/assets/BuildAhead.h"

#include "engine/scene/Probe.h"

namespace engine::test {
namespace {

using BuildAheadTest = EngineTest;

/// Whether asking for the template built nothing new: it had been built already.
bool IsBuilt(std::string_view name) {
  const uint32_t before = detail::NextInstanceId();
  EXPECT_TRUE(Assets::Get<SceneObject>(name));
  return detail::NextInstanceId() == before;
}

TEST_F(BuildAheadTest, BuildsWhatATemplateNamesFirstOneAFrameAndOnlyAfterAQuietFrame) {
  AddContent(R"([
    {"template": "Spark", "components": {"Probe": {"count": 1}}},
    {"template": "Flash", "components": {"Probe": {"spawn": "@Spark"}}},
    {"template": "Blast", "components": {"Probe": {"spawn": "@Flash"}},
     "children": {"Ring": {"components": {"Probe": {"spawn": "@Spark"}}}}},
    {"template": "Idle"}])");
  Step();
  BuildAhead::Ask("Blast");
  BuildAhead::Ask("Blast");
  BuildAhead::Ask("No such thing");
  EXPECT_EQ(BuildAhead::Waiting(), 3);

  Step();  // The frame before made objects: the first frame after the ask.
  Step();
  EXPECT_EQ(BuildAhead::Waiting(), 2);
  EXPECT_TRUE(IsBuilt("Spark"));

  Spawn("Idle");  // This frame made an object, so the next one builds nothing.
  Step();
  EXPECT_EQ(BuildAhead::Waiting(), 2);
  Step(3);
  EXPECT_EQ(BuildAhead::Waiting(), 0);
  EXPECT_TRUE(IsBuilt("Flash"));
  EXPECT_TRUE(IsBuilt("Blast"));

  // Built once, a template is not asked for again; it plays as one built at first use.
  BuildAhead::Ask("Blast");
  EXPECT_EQ(BuildAhead::Waiting(), 0);
  const auto copy = Spawn("Blast")->GetComponent<Probe>();
  EXPECT_EQ(copy->spawn, Assets::Get<SceneObject>("Flash"));
}

}  // namespace
}  // namespace engine::test
