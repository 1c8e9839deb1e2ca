#include "sdk/common/settings/CommonSdkPrefs.h"
#include "support/EngineTest.h"

namespace sdk {
namespace {

using PrefsTest = EngineTest;

// Loading the common preferences ends with a save, since the editor's package filter always makes
// its lists; so a save, which loads them again, raises each of its events twice.
TEST_F(PrefsTest, ASaveLoadsAgainAndThatLoadSavesOnceMoreInside) {
  CommonSdkPrefs& prefs = CommonSdkPrefs::Instance();
  EXPECT_TRUE(prefs.UltTool.ExcludedList && prefs.UltTool.MatchList);
  ASSERT_TRUE(prefs.PackageCatalog.Repos);
  EXPECT_EQ(prefs.PackageCatalog.Repos->at(0).Name, "qvpm-release-local");
  EXPECT_FALSE(prefs.UltTool.Load()) << "both lists are there";

  std::vector<std::string> raised;
  prefs.PreSave.AddOwnerless([&] { raised.push_back("pre"); });
  prefs.PostSave.AddOwnerless(
      [&] { raised.push_back("post " + prefs.HttpServiceTimeout.ToString()); });
  prefs.HttpServiceTimeout = engine::TimeSpan::FromSeconds(1);
  CommonSdkPublicPrefs::Save();
  prefs.PreSave.Clear();
  prefs.PostSave.Clear();
  EXPECT_THAT(raised, testing::ElementsAre("pre", "pre", "post 00:00:10", "post 00:00:10"));
}

}  // namespace
}  // namespace sdk
