/*
 * Damages the files of a save in many ways and checks what a load still recovers. Each entry of a
 * table turns the text of a sound save into damaged bytes and states what should survive. Two
 * parameterized tests use it: one leaves the backup beside the damaged main file and expects no
 * loss, the other deletes the backup and expects only what the bytes still hold. The remaining
 * tests deal with the folder itself, such as a directory or a link in place of the file, two empty
 * files, and partial files left by other processes.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/system/Random.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/player/Lives.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/player/Wallet.h"
#include "game/save/areas/progress/PlanetProgression.h"

namespace quillmoor {

namespace {

namespace files = platform::files;

/// What a damaged main file costs, alone and beside the backup of the same player.
struct Damage {
  // Also becomes part of the test's name, where only its letters and digits are kept, so two
  // entries must still differ without their spaces.
  const char* name;
  /// The main file's new bytes, made from the sound record's JSON text.
  std::function<std::string(Json record)> bytes;
  /// Alone, what is kept of the player's 120 coins: -1 when a new player starts.
  int coinsAlone;
  /// Whether the bytes are kept beside the save, to be mended by hand.
  bool setAside = true;
  /// Alone, the lives kept, when not those saved.
  std::optional<int> livesAlone = {};
  /// Alone, the next level to play.
  int levelAlone = 3;
  /// Alone, what is kept of the player's 7 stars, which one bad currency must not take.
  int starsAlone = 7;
};

std::string With(Json record, std::string_view key, Json value) {
  record.Set(key, std::move(value));
  return record.Dump();
}

// The currency sits inside the wallet, so the wallet is taken out, changed and put back whole. The
// values passed in are true, 2 to the power of 40 and -30. Each is read as 0 coins, while the 7
// stars beside them stay.
std::string WithCoins(Json record, Json coins) {
  Json wallet = record["wallet"];
  wallet.Set("COINS", std::move(coins));
  return With(std::move(record), "wallet", std::move(wallet));
}

// The fields are filled by position, so an entry that changes a later one has to spell out those
// before it. Only the empty file is not set aside, as it has no bytes to keep. Where a single area
// is bad, the rest of the record still counts: a broken progression costs the levels but not the
// coins.
const Damage kDamages[] = {
    {"empty", [](Json) { return std::string(); }, -1, false},
    {"truncated", [](Json record) { return record.Dump().substr(0, 300); }, -1},
    {"random bytes",
     [](Json) {
       // The fixed seed gives the same bytes in every run, so a failure can be repeated.
       RandomStream random(5);
       std::string bytes(4000, ' ');
       for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 256));
       return bytes;
     },
     -1},
    {"JSON but not an object", [](Json) { return std::string("[1, 2]"); }, -1},
    {"an object that holds no save", [](Json) { return std::string("{}"); }, -1},
    {"a user that is text", [](Json record) { return With(record, "user", "x"); }, 120},
    {"a progression that is a number",
     [](Json record) { return With(record, "progression", 5); },
     120,
     true,
     {},
     1},
    {"a wallet that is a list",
     [](Json record) { return With(record, "wallet", Json::Array()); },
     0,
     true,
     {},
     3,
     0},
    {"no user area",
     [](Json record) {
       record.Remove("user");
       return record.Dump();
     },
     120},
    {"coins that are true", [](Json record) { return WithCoins(record, true); }, 0},
    {"coins past 32 bits", [](Json record) { return WithCoins(record, 1LL << 40); }, 0},
    {"negative coins", [](Json record) { return WithCoins(record, -30); }, 0},
    {"lives far past the most",
     [](Json record) {
       // A number that is too high is cut to the most allowed, and does not cost the player the
       // lives altogether.
       Json health = record["health"];
       health.Set("lives", 5'000'000);
       return With(record, "health", std::move(health));
     },
     120, true, save::Lives::kMostLives},
    {"deep nesting",
     [](Json record) {
       const std::string dump = record.Dump();
       // Dropping the record's opening brace joins it to the new one, so the 100,000 nested lists
       // become the first member of an otherwise sound object. The whole file is refused all the
       // same.
       return "{\"deep\": " + std::string(100'000, '[') + std::string(100'000, ']') + ", " +
              dump.substr(1);
     },
     -1},
    {"a huge file",
     [](Json record) {
       const std::string dump = record.Dump();
       // The closing brace is taken off and put back after the padding. The padding alone is as
       // long as the largest save allowed, so the file is certain to exceed it, though it is still
       // valid JSON.
       return dump.substr(0, dump.size() - 1) + ", \"pad\": \"" +
              std::string(MemoryCard::kLargestSave, 'x') + "\"}";
     },
     -1},
};

class DamagedSave : public SaveTest, public testing::WithParamInterface<Damage> {
 protected:
  /// A player with 120 coins and two levels won, in the main file and the backup.
  static Json WriteSoundSave() {
    const auto card = Load();
    card->LoadInitialData();
    card->wallet->SetCurrency("COINS", 120);
    card->wallet->SetCurrency("STARS", 7);
    // Records that the starting coins were given, which must hold even after damage to the user
    // area.
    card->user->SetReceivedStartingCurrency();
    // With this progress the next level is 3. When the progression is lost, it falls back to 1.
    card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", 1, 3, 100);
    card->SaveGame(false);
    return Json::Parse(card->GetSerializedMemoryCardSlot());
  }

  static std::vector<std::string> SetAside() {
    std::vector<std::string> aside;
    for (const std::string& path : files::List(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH()))
      if (path.find(".unreadable") != std::string::npos) aside.push_back(path);
    return aside;
  }
  static int SetAsideCount() { return static_cast<int>(SetAside().size()); }
};

TEST_P(DamagedSave, BesideTheBackupCostsNothing) {
  const Json record = WriteSoundSave();
  // Read before the load, to show afterwards that recovering from the backup does not rewrite it.
  const std::string backup = files::Read(BackupFile());
  files::Write(MainFile(), GetParam().bytes(record));

  const auto card = Load();
  EXPECT_FALSE(card->isFirst);
  EXPECT_EQ(card->GetNumberOfCoinsInInventory(), 120);
  EXPECT_EQ(card->GetNumberOfStarsInInventory(), 7);
  EXPECT_EQ(card->GetCurrentLevelNumber(), 3);
  EXPECT_EQ(SetAsideCount(), GetParam().setAside ? 1 : 0);
  // An empty file is reported in its own words, while the other damaged files are reported as set
  // aside.
  EXPECT_TRUE(Logged("SaveGame is empty") || Logged("is set aside as SaveGame.json.unreadable"));
  EXPECT_EQ(files::Read(BackupFile()), backup);

  // After the recovery, saving must work again and leave a main file that loads.
  card->SaveGame(false);
  EXPECT_EQ(Load()->GetNumberOfCoinsInInventory(), 120);
}

TEST_P(DamagedSave, AloneKeepsWhatReadsAndTheBytes) {
  const Json record = WriteSoundSave();
  files::Delete(BackupFile());
  const std::string bytes = GetParam().bytes(record);
  files::Write(MainFile(), bytes);

  const auto card = Load();
  const int coins = GetParam().coinsAlone;
  // A negative number in the table stands for a new player, and there is then no old progress to
  // compare.
  EXPECT_EQ(card->isFirst, coins < 0);
  if (coins >= 0) {
    EXPECT_EQ(card->GetNumberOfCoinsInInventory(), coins);
    EXPECT_EQ(card->GetNumberOfStarsInInventory(), GetParam().starsAlone);
    EXPECT_EQ(card->GetCurrentLevelNumber(), GetParam().levelAlone);
    // Whatever part was lost, a player who has played is not given the starting coins again.
    EXPECT_TRUE(card->user->ReceivedStartingCurrency());
    EXPECT_EQ(card->lives->GetLives(),
              GetParam().livesAlone.value_or(record["health"]["lives"].IntOr()));
  }
  EXPECT_TRUE(Logged("SaveGame"));
  EXPECT_EQ(SetAsideCount(), GetParam().setAside ? 1 : 0);
  if (GetParam().setAside) {
    // The copy must match byte for byte, since mending it by hand relies on nothing having been
    // changed or cut.
    EXPECT_EQ(files::Read(SetAside().at(0)), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Main, DamagedSave, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           // GoogleTest does not accept spaces in the names of parameterized
                           // tests, so "random bytes" becomes "randombytes".
                           std::string name;
                           for (const char c : std::string_view(info.param.name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// These tests take no parameter, so they cannot share the parameterized fixture.
class DamagedSaveFolder : public SaveTest {};

TEST_F(DamagedSaveFolder, AFolderInPlaceOfTheSaveIsAnErrorAtEverySaveAndSparesTheBackup) {
  // Announces the error that the failing saves will log, so that it does not count among the
  // unexpected ones checked below.
  ExpectError("Error saving SaveGame.json");
  const auto sound = Load();
  sound->wallet->SetCurrency("COINS", 120);
  sound->SaveGame(false);
  const std::string backup = files::Read(BackupFile());
  files::Delete(MainFile());
  files::CreateFolder(MainFile());

  const auto card = Load();
  EXPECT_EQ(card->GetNumberOfCoinsInInventory(), 120);
  EXPECT_TRUE(Logged("SaveGame is not a file"));
  // Each save fails at the main file and must leave the backup untouched, because that is the last
  // good copy. The backup therefore keeps the 120 coins while memory moves on to 130 and 140.
  for (const int coins : {130, 140}) {
    card->wallet->SetCurrency("COINS", coins);
    card->SaveGame(false);
    EXPECT_EQ(files::Read(BackupFile()), backup);
  }
  EXPECT_EQ(UnexpectedErrors().size(), 0u);

  // Once the folder is out of the way, the same card saves normally, and the 140 coins held in
  // memory are not lost.
  files::DeleteFolder(MainFile());
  card->SaveGame(false);
  EXPECT_EQ(Load()->GetNumberOfCoinsInInventory(), 140);
}

TEST_F(DamagedSaveFolder, AMainFileThatCannotBeOpenedGivesWayToTheBackup) {
  const auto sound = Load();
  sound->wallet->SetCurrency("COINS", 120);
  sound->SaveGame(false);
  const std::string backup = files::Read(BackupFile());
  // A link to itself cannot be opened by anyone, whatever the rights of the reader.
  files::Delete(MainFile());
  // Only the file name is given as the target. A relative target is resolved from the link's own
  // folder, so the link leads back to itself.
  std::filesystem::create_symlink(std::filesystem::path(MainFile()).filename(), MainFile());

  const auto card = Load();
  EXPECT_FALSE(card->isFirst);
  EXPECT_EQ(card->GetNumberOfCoinsInInventory(), 120);
  EXPECT_TRUE(Logged("SaveGame"));
  EXPECT_EQ(files::Read(BackupFile()), backup);
  card->wallet->SetCurrency("COINS", 130);
  // This save has to put a real file in place of the link, as the next load reads the new amount.
  card->SaveGame(false);
  EXPECT_EQ(Load()->GetNumberOfCoinsInInventory(), 130);
}

TEST_F(DamagedSaveFolder, BothFilesEmptyStartAfreshAndSaySo) {
  files::Write(MainFile(), "");
  files::Write(BackupFile(), "");
  EXPECT_TRUE(Load()->isFirst);
  EXPECT_TRUE(Logged("No save reads: a new one starts"));
}

TEST_F(DamagedSaveFolder, PartialFilesOfProcessesThatAreGoneAreRemovedAtStart) {
  const std::string folder = QuillmoorConstants::JSON_PERSISTENT_FULL_PATH();
  // The number after ".json." is the id of the process that wrote the file. This one is beyond the
  // ids Linux gives out, so its writer cannot be running and the file is removed.
  files::Write(folder + "SaveGame.json.999999999-3.partial", "half");
  files::Write(folder + "SaveGame.json.1-3.partial", "half");  // Its writer, init, still runs.
  // The test's own process is alive, so a file under its id has to stay.
  files::Write(folder + "SaveGame.json." + std::to_string(getpid()) + "-900.partial", "half");
  // Loading alone does the clearing. It writes no save of its own, so exactly the two files of
  // living processes remain in the folder.
  Load();
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    left.push_back(entry.path().filename());
  EXPECT_THAT(left, testing::UnorderedElementsAre(
                        "SaveGame.json.1-3.partial",
                        "SaveGame.json." + std::to_string(getpid()) + "-900.partial"));
}

}  // namespace

}  // namespace quillmoor
