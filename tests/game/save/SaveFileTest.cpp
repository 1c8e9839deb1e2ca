/*
 * Tests how the save gets to disk and back: its encryption, the main file and its backup, holds
 * that merge several saves, and recovery after damage, a full disk or a killed process. Most tests
 * save coins through a card and let a fresh card read them, so what counts is what the files hold
 * and not what memory still has. Tests that damage files, change the pass phrase or limit the disk
 * first write a sound save, which the next load or a later step must find again.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/system/Random.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/player/Wallet.h"
#include "game/save/container/AccountDeletion.h"
#include "game/save/file/Encrypter.h"
#include "game/save/file/ExternalDataController.h"
#include "platform/crypto/Encoding.h"
#include "platform/device/Device.h"
#include "platform/diagnostics/CrashReporter.h"
#include "platform/storage/Preferences.h"
#include "support/Soak.h"

namespace quillmoor {

namespace {

namespace files = platform::files;
using platform::CrashReporter;

class SaveFile : public SaveTest {
 protected:
  // Works on a card of its own, so after it returns the coins can be found again through the files
  // alone.
  static void SaveCoins(int coins) {
    const auto card = Load();
    card->wallet->SetCurrency("COINS", coins);
    card->SaveGame(false);
  }
};

TEST_F(SaveFile, ReadsAFileOfAnotherImplementation) {
  const Json vector = Json::Parse(files::Read("tests/game/save/encrypted-save.json"));
  const std::string bytes = platform::FromHex(vector["fileHex"].AsString()).value();
  EXPECT_EQ(Encrypter::DecryptStream(bytes, vector["passPhrase"].AsString()),
            vector["plainText"].AsString());

  const std::string own = Encrypter::EncryptStream(vector["plainText"].AsString(), "other");
  // With another pass phrase the length, the first 24 bytes and the last byte are unchanged, so
  // these belong to the format and depend neither on the pass phrase nor on the IV.
  EXPECT_EQ(own.size(), bytes.size());
  EXPECT_EQ(own.substr(0, 24), bytes.substr(0, 24));
  EXPECT_EQ(own.back(), bytes.back());
  // Cuts the file at each length from empty to one byte short. None of these may pass as
  // encrypted, so a file that was not written to its end is recognised as such.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(Encrypter::IsEncryptedStream(bytes.substr(0, length))) << length;
  }
}

TEST_F(SaveFile, EachTextHasItsOwnIvAndOnlyItsPassPhraseOpensIt) {
  const std::string first = Encrypter::EncryptStream("plain", "one");
  const std::string second = Encrypter::EncryptStream("plain", "one");
  const std::string other = Encrypter::EncryptStream("plain", "two");
  // Text and pass phrase are the same, so the difference comes from the fresh IV.
  EXPECT_NE(first, second);
  for (const std::string& text : {first, second}) {
    EXPECT_EQ(Encrypter::DecryptStream(text, "one"), "plain");
  }
  EXPECT_EQ(Encrypter::DecryptStream(other, "two"), "plain");
  // A wrong pass phrase may make decryption throw or may yield some other text. Both count as not
  // opened; only the return of the plain text would fail the test.
  bool opens = false;
  try {
    opens = Encrypter::DecryptStream(other, "one") == "plain";
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(opens);
  EXPECT_EQ(Encrypter::DecryptStream(first, "one"), "plain");
}

TEST_F(SaveFile, StampsTheRecordAndEncryptsItAnewEachTime) {
  // The suffix after the dash is not saved, and the shorter form also leaves out the fourth
  // number: 1.12.4.2277-rc becomes 1.12.4.2277 and then 1.12.4.
  platform::Device::Profile().appVersion = "1.12.4.2277-rc";
  WallClock::SetZone("UTC");
  WallClock::Set(DateTime(2027, 3, 4, 15, 6, 7, DateTimeKind::Utc));
  const auto card = Load();
  card->SaveGame(false);
  const std::string first = files::Read(MainFile());
  const auto reloaded = SaveAndReload(card);

  EXPECT_NE(files::Read(MainFile()), first);
  // Main file and backup match byte for byte, so one encrypted text is written to both. Encrypting
  // twice would give two different ones.
  EXPECT_EQ(files::Read(MainFile()), files::Read(BackupFile()));
  EXPECT_EQ(reloaded->GetClientVersionSaved(), "1.12.4.2277");
  EXPECT_EQ(reloaded->GetClientVersionSavedWithoutRevision(), "1.12.4");
  EXPECT_EQ(reloaded->GetTimeWhenLastSaved(), "3/4/2027 3:06:07 PM");
  EXPECT_EQ(reloaded->GetDeviceUIDSavedFrom(), platform::Device::Profile().deviceId);
}

TEST_F(SaveFile, FallsBackToTheBackupWhateverBefellTheMainFile) {
  SaveCoins(120);
  const std::string sound = files::Read(MainFile());
  std::string garbled = sound;
  // Picks a letter that differs from the one in the middle, so the text is certain to change.
  garbled[sound.size() / 2] = garbled[sound.size() / 2] == 'A' ? 'B' : 'A';
  // The main file is in turn empty, cut short, altered in one byte, valid JSON of the wrong kind,
  // and JSON that breaks off.
  for (const std::string& damaged : {std::string(), sound.substr(0, 200), garbled,
                                     std::string("[1]"), std::string("{\"wallet\"")}) {
    files::Write(MainFile(), damaged);
    EXPECT_EQ(Load()->GetNumberOfCoinsInInventory(), 120);
  }
  files::Delete(MainFile());
  EXPECT_EQ(Load()->GetNumberOfCoinsInInventory(), 120);
}

TEST_F(SaveFile, SetsUnreadableFilesAsideBeforeStartingOver) {
  SaveCoins(120);
  Settings::Set("save.passPhrase", "mistyped");
  const auto card = Load();
  EXPECT_TRUE(card->isFirst);
  // One exception for each of the two files, since main file and backup are both unreadable with
  // the wrong pass phrase.
  EXPECT_EQ(CrashReporter::Current().exceptions.size(), 2u);
  // This writes a new save under the usual names. The old coins survive because loading had moved
  // the unreadable files out of the way.
  card->SaveGame(false);

  Settings::Unset("save.passPhrase");
  // With the right pass phrase back, the file that was set aside replaces the new main file and
  // opens again.
  files::Move(MainFile() + ".unreadable", MainFile());
  EXPECT_EQ(Load()->GetNumberOfCoinsInInventory(), 120);
}

TEST_F(SaveFile, EncryptsAPlainSaveAtTheNextWrite) {
  // The text starts with a UTF-8 byte order mark, which the reader has to skip before parsing, and
  // has null in place of an area.
  files::Write(MainFile(),
               "\xEF\xBB\xBF"
               R"({"wallet": {"COINS": 7}, "metaGame": null})");
  EXPECT_EQ(SaveAndReload(Load())->GetNumberOfCoinsInInventory(), 7);
  EXPECT_TRUE(Encrypter::IsEncryptedStream(files::Read(MainFile())));
}

/// While it lives, files may grow to 1000 bytes only, as on a disk that is nearly full, and
/// growing one further fails rather than stopping the process. The test's own output, which may
/// be a file longer than that, goes nowhere meanwhile, so that only the game's files are limited.
class NearlyFullDisk {
 public:
  NearlyFullDisk() {
    // Flushed before the switch, so that text already buffered still reaches the real output.
    std::fflush(nullptr);
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
      _output.push_back(dup(fd));
      dup2(_nowhere, fd);
    }
    // By default SIGXFSZ ends the process. Ignored, it lets the write that exceeds the limit
    // return an error.
    _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_usual);
    // Lowers the soft limit alone. The hard limit stays, because an ordinary process could not
    // raise it again afterwards.
    const rlimit nearlyFull{1000, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
  }
  ~NearlyFullDisk() {
    setrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, _oldHandler);
    // Flushed while the output still goes nowhere, so that what was buffered under the limit does
    // not appear later.
    std::fflush(nullptr);
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
      // The saved descriptors lie in the order of the loop: standard output, 1, is at index 0 and
      // standard error, 2, at index 1.
      dup2(_output[fd - STDOUT_FILENO], fd);
      close(_output[fd - STDOUT_FILENO]);
    }
    close(_nowhere);
  }
  // A copy would restore the output and close the same descriptors a second time.
  NearlyFullDisk(const NearlyFullDisk&) = delete;
  NearlyFullDisk& operator=(const NearlyFullDisk&) = delete;

 private:
  int _nowhere = open("/dev/null", O_WRONLY);
  std::vector<int> _output;
  rlimit _usual{};
  void (*_oldHandler)(int) = nullptr;
};

TEST_F(SaveFile, AFullDiskIsReportedAndKeepsTheOldSave) {
  ExpectError("Error saving SaveGame.json");
  SaveCoins(120);
  const std::string backup = files::Read(BackupFile());
  const auto card = Load();
  card->wallet->SetCurrency("COINS", 999);
  bool askedForCloud = false;
  card->OnSendMemoryCardToCloud.AddOwnerless([&] { askedForCloud = true; });

  {
    // Lives for this block alone, so the checks below read and report without the limit. The save
    // has to be longer than 1000 bytes for the write to fail.
    const NearlyFullDisk disk;
    card->SaveGame(true);
  }

  // The cloud is asked for even though the disk failed, so the two do not depend on each other.
  EXPECT_TRUE(askedForCloud);
  EXPECT_THAT(CrashReporter::Current().breadcrumbs,
              testing::Contains("[SaveDataInPath] Error saving SaveGame.json"));
  EXPECT_THAT(files::Read(CrashReporter::ReportPath()), testing::HasSubstr("SaveGame.json"));
  EXPECT_EQ(Load()->GetNumberOfCoinsInInventory(), 120);
  EXPECT_EQ(files::Read(BackupFile()), backup);
}

/// The files that writes killed midway left in the save folder.
std::vector<std::string> PartialFiles() {
  std::vector<std::string> partial;
  for (const auto& entry :
       std::filesystem::directory_iterator(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH())) {
    if (entry.path().native().ends_with(".partial")) partial.push_back(entry.path());
  }
  return partial;
}

/// Saves one more coin after another, telling the pipe of each count before it writes it.
[[noreturn]] void SaveForever(MemoryCard& card, int pipeEnd) {
  for (int coins = card.GetNumberOfCoinsInInventory() + 1;; ++coins) {
    // The count is sent before the save begins, so the last one the reader receives is the save
    // that was under way or just finished. _exit leaves without running the test program's own
    // clean-up in the child.
    if (write(pipeEnd, &coins, sizeof coins) < 0) _exit(1);
    card.wallet->SetCurrency("COINS", coins);
    card.SaveGame(false);
  }
}

// A change that takes several frames, each saving, reaches the disk whole or not at all.
TEST_F(SaveFile, SavesAskedForUnderAHoldAreWrittenAsOneWhenTheLastHoldEnds) {
  const auto card = Load();
  card->wallet->SetCurrency("COINS", 10);
  card->SaveGame(false);
  int cloudRequests = 0;
  card->OnSendMemoryCardToCloud.AddOwnerless([&] { ++cloudRequests; });
  {
    const MemorySystemBase::SaveHold outer(card);
    card->wallet->SetCurrency("COINS", 20);
    card->SaveGame(false);
    {
      // When this hold ends nothing is written, since the outer one is still alive. The request
      // for the cloud made under it is remembered until then.
      const MemorySystemBase::SaveHold inner(card);
      card->wallet->SetCurrency("COINS", 30);
      card->SaveGame(true);
    }
    EXPECT_EQ(Load()->wallet->GetCurrency("COINS"), 10) << "held until the outer hold ends";
    EXPECT_EQ(cloudRequests, 0);
  }
  EXPECT_EQ(Load()->wallet->GetCurrency("COINS"), 30);
  EXPECT_EQ(cloudRequests, 1) << "one save, asked for the cloud by one of those it stands for";
  {
    const MemorySystemBase::SaveHold idle(card);
  }
  EXPECT_EQ(cloudRequests, 1) << "a hold under which nothing was saved writes nothing";
}

TEST_F(SaveFile, SoakBeingKilledWhileSavingLosesAtMostThatSave) {
  SaveCoins(0);
  // The fixed seed repeats the same delays in each run.
  RandomStream random(11);
  int kills = 0, lastWhole = 0;
  for (int round = 0; round < SoakSize(40, 1000) && !HasFailure(); ++round) {
    const auto card = Load();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(*card, ends[1]);
    // The parent has to give up its own writing end. Otherwise the pipe would never report its end
    // once the child is dead, and the loop that drains it would hang.
    close(ends[1]);

    int attempted = 0;
    // The second count is sent after the first save has returned, so reading two proves that one
    // save is complete.
    for (int saves = 0; saves < 2; ++saves) {  // One is whole, however slow the machine.
      EXPECT_GT(read(ends[0], &attempted, sizeof attempted), 0);
    }
    // Waits up to 40 milliseconds, so that the kills land at different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 40'000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &attempted, sizeof attempted) > 0) continue;
    close(ends[0]);

    const int coins = Load()->GetNumberOfCoinsInInventory();
    // If 17 was the last count sent, the files must hold 17 or 16: the save that was cut off, or
    // the one before it.
    EXPECT_THAT(coins, testing::AnyOf(attempted, attempted - 1));
    EXPECT_THAT(CrashReporter::Current().exceptions, testing::IsEmpty());
    EXPECT_THAT(PartialFiles(), testing::IsEmpty()) << "after " << round + 1 << " kills";
    ++kills;
    lastWhole += coins == attempted ? 1 : 0;
  }
  EXPECT_GT(Load()->GetNumberOfCoinsInInventory(), 0);
  SoakReport(
      "%d kills while saving; the next start found the save killed whole %d times and the "
      "one before it %d times, never a partial file",
      kills, lastWhole, kills - lastWhole);
}

TEST_F(SaveFile, ACloudCopyReplacesTheRecordWhileOldAreasStayUsable) {
  const auto card = Load();
  const auto oldWallet = card->wallet;
  oldWallet->SetCurrency("COINS", 5);
  // Neither a null copy, which is refused, nor a text that does not parse, which throws, may touch
  // the record: the 5 coins remain.
  EXPECT_FALSE(card->Reset("null"));
  EXPECT_THROW(card->Reset("not JSON"), JsonError);
  EXPECT_EQ(card->GetNumberOfCoinsInInventory(), 5);

  EXPECT_TRUE(card->Reset(R"({"wallet": {"COINS": 80}, "metaGame": null})"));
  // An area taken before the reset stays bound to the old record, so code still holding one
  // neither crashes nor sees the new coins.
  EXPECT_EQ(oldWallet->GetCurrency("COINS"), 5);
  // No SaveGame was called, so Reset has written the new record to disk itself.
  EXPECT_EQ(Load()->GetNumberOfCoinsInInventory(), 80);
}

TEST_F(SaveFile, DeletedDataStaysGone) {
  const auto card = Load();
  Service::Set<MemoryCard>(card);
  card->user->AddBoot();
  card->SaveGame(false);
  platform::Preferences::SetInt("seen", 1);

  Make<AccountDeletion>()->ResetData();
  // The card is still in memory after the deletion. Saving it must not bring the folder back.
  card->SaveGame(true);

  EXPECT_FALSE(files::FolderExists(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH()));
  EXPECT_THAT(platform::Preferences::Keys(), testing::IsEmpty());
  EXPECT_TRUE(Load()->isFirst);
}

}  // namespace

}  // namespace quillmoor
