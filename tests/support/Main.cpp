#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/system/Settings.h"
#include "support/AfterEachTest.h"

namespace {

/// Keeps what a test writes without a data folder of its own (crash reports, preferences) out of
/// the player's real one: the process gets an empty folder of its own, removed when it ends.
class PrivateHome {
 public:
  PrivateHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-tests-XXXXXX");
    if (!mkdtemp(pattern.data())) return;
    _folder = pattern;
    setenv("XDG_DATA_HOME", (_folder / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (_folder / "cache").c_str(), 1);
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;
  ~PrivateHome() {
    std::error_code ignored;
    if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
  }

 private:
  std::filesystem::path _folder;
};

/// Runs the resets once a case's fixture is gone, whatever it derived from.
class Resetter : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { AfterEachTest::RunAll(); }
};

}  // namespace

int main(int argc, char** argv) {
  const PrivateHome home;
  testing::InitGoogleMock(&argc, argv);
  // The tests keep the events' shipped dates unless they ask for the served ones.
  engine::Settings::Set("events.rollingWindows", "false");
  testing::UnitTest::GetInstance()->listeners().Append(new Resetter);
  return RUN_ALL_TESTS();
}
