/*
 * Checks that files, preferences and secrets survive failed writes, restarts and damage. Each test
 * has its own sandbox folder and looks at the files there directly, beside what the interfaces
 * report. A platform reset stands in for a restart, after which values must come back from disk.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/Sandbox.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"

namespace platform {
namespace {

class Storage : public testing::Test {
 protected:
  std::string PathOf(std::string_view name) const { return files::Join(_sandbox.Path(), name); }

  Sandbox _sandbox;
};

TEST_F(Storage, AWriteThatFailsHalfWayLeavesTheOldFile) {
  const std::string path = PathOf("saves/game");
  files::Write(path, "old");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to 4096 bytes, so the 10,000-byte write fails part of the way. The
  // hard limit stays, which lets the process raise the soft one again.
  const rlimit nearlyFull = {4096, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the oversized write return an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  EXPECT_THROW(files::Write(path, std::string(10'000, 'x')), IoError);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(files::Read(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PathOf("saves")), {}), 1);
}

TEST_F(Storage, PreferencesSaveThemselvesAndKeepTheirTypes) {
  Preferences::SetInt("boots", 3);
  // A whole number stored as a float must stay a float after reloading, so GetInt below returns
  // its fallback of -1 and not 1.
  Preferences::SetFloat("volume", 1);
  Platform::Update();
  EXPECT_THAT(files::Read(PathOf("preferences.json")), testing::HasSubstr("boots"));

  files::Write(PathOf("preferences.json.999999999-1.partial"), "{\"bo");  // Its writer was killed.
  Platform::Reset();
  EXPECT_EQ(Preferences::GetInt("boots"), 3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  EXPECT_FALSE(files::Exists(PathOf("preferences.json.999999999-1.partial")));
}

TEST_F(Storage, APreferenceSetAsItStandsIsNotWrittenAgain) {
  Preferences::SetInt("retries", 0);
  Platform::Update();
  // With the file gone, any further save would show by creating it again.
  files::Delete(PathOf("preferences.json"));

  Preferences::SetInt("retries", 0);
  Platform::Update();
  EXPECT_FALSE(files::Exists(PathOf("preferences.json")));

  Preferences::SetFloat("retries", 0);  // The same number, of another kind.
  Platform::Update();
  EXPECT_THAT(files::Read(PathOf("preferences.json")), testing::HasSubstr("retries"));
  EXPECT_EQ(Preferences::GetFloat("retries", -1), 0);
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndAFailedSaveIsReported) {
  files::Write(PathOf("preferences.json"), "{broken");
  Preferences::SetInt("boots", 1);
  EXPECT_EQ(files::Read(PathOf("preferences.json.damaged")), "{broken");

  // A folder under the file's name makes saving fail. The name is free because the damaged file
  // was moved aside and SetInt has not yet been saved.
  files::CreateFolder(PathOf("preferences.json"));
  EXPECT_FALSE(Preferences::Save());
  files::DeleteFolder(PathOf("preferences.json"));
  EXPECT_TRUE(Preferences::Save());
  EXPECT_TRUE(files::Exists(PathOf("preferences.json")));
}

TEST_F(Storage, SecretsAreForTheOwnerAndOutliveThePreferences) {
  // The explicit length keeps all five bytes; without it the string would end at the zero byte,
  // after one.
  const std::string secret("\xFF\0key", 5);
  ASSERT_TRUE(KeyStore::Set("name", secret));
  Preferences::DeleteAll();
  Platform::Reset();

  using std::filesystem::perms;
  EXPECT_EQ(KeyStore::Get("name"), secret);
  EXPECT_EQ(std::filesystem::status(PathOf("keystore.json")).permissions(),
            perms::owner_read | perms::owner_write);
  EXPECT_TRUE(KeyStore::Delete("name"));
  EXPECT_FALSE(KeyStore::Get("name"));
}

TEST(PlainNames, OnlyANameThatStaysInItsFolderIsPlain) {
  for (const std::string_view name : {"level-12.json", "a..b", ".hidden", "caf\xC3\xA9 noir"})
    EXPECT_TRUE(files::IsPlainName(name)) << name;
  using Names = std::initializer_list<std::string_view>;
  // The list type is spelled out because string literals and a string_view together give a braced
  // list no single type to deduce.
  for (const std::string_view name :
       Names{"", ".", "..", "../saves", "/etc/passwd", "a/b", "a\\b", "C:boot.ini", "file:x",
             "tab\there", std::string_view("a\0b", 3)})
    EXPECT_FALSE(files::IsPlainName(name)) << name;
}

}  // namespace
}  // namespace platform
