/*
 * Checks the saved record of decoration choices: how states and override keys change, how JSON is
 * read, how the two files on disk back each other up and how two records are compared. Most tests
 * get a fresh inventory from LoadInventory, change it and read it back. Reads of a choice's state
 * pass a fallback, which comes back when the record has no usable entry, so the tests choose
 * fallbacks that differ from a stored value.
 */
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"

#include "engine/json/Json.h"
#include "game/save/SaveTest.h"
#include "platform/storage/Files.h"

namespace quillmoor {
namespace {

class DecoChoiceInventoryTest : public SaveTest {
 protected:
  // With a text the record is read from that text; without one Initialize goes to the files on
  // disk, which is how the test of the damaged file loads again.
  static Shared<DecoChoiceInventory> LoadInventory(const std::string& text = {}) {
    const auto inventory = MakeShared<DecoChoiceInventory>(Service::Get<TimeService>());
    inventory->Initialize(text);
    return inventory;
  }
  // The name ending in B is the second copy, from which a load recovers when the first cannot be
  // read.
  static std::string File(bool backup) {
    return QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() +
           (backup ? "DecoChoiceInventoryB.json" : "DecoChoiceInventory.json");
  }
};

TEST_F(DecoChoiceInventoryTest, StatesOnlyRise) {
  const auto inventory = LoadInventory();
  inventory->SetDecoChoiceState("chair", DecoChoiceState::Seen);
  inventory->SetDecoChoiceState("chair", DecoChoiceState::Unlocked);
  inventory->SetDecoChoiceState("rug", DecoChoiceState::Purchasable);
  inventory->SetDecoChoiceState("lamp", DecoChoiceState::Locked);
  // Seen ranks above Unlocked, so the later and lower state is ignored.
  EXPECT_EQ(inventory->GetDecoChoiceState("chair", DecoChoiceState::Locked), DecoChoiceState::Seen);
  EXPECT_EQ(inventory->GetDecoChoiceState("rug", DecoChoiceState::Locked),
            DecoChoiceState::Purchasable);
  // Setting Locked stores nothing: the caller's fallback comes back, and the count below covers
  // just the chair and the rug.
  EXPECT_EQ(inventory->GetDecoChoiceState("lamp", DecoChoiceState::Unlocked),
            DecoChoiceState::Unlocked);
  EXPECT_EQ(inventory->GetSavedDecoChoicesCount(), 2);
}

TEST_F(DecoChoiceInventoryTest, KeysStickUntilRemoved) {
  const auto inventory = LoadInventory();
  // An empty key does not occupy the place, so "A" can still be set after it. From then on "B" is
  // refused until the key is removed.
  inventory->SetDecoSetChoicesOverrideKey("set", "");
  EXPECT_EQ(inventory->GetDecoSetChoicesOverrideKey("set"), "");
  inventory->SetDecoSetChoicesOverrideKey("set", "A");
  inventory->SetDecoSetChoicesOverrideKey("set", "B");
  EXPECT_EQ(inventory->GetDecoSetChoicesOverrideKey("set"), "A");
  inventory->RemoveDecoSetChoicesOverrideKey("set");
  inventory->SetDecoSetChoicesOverrideKey("set", "B");
  EXPECT_EQ(inventory->GetDecoSetChoicesOverrideKey("set"), "B");
}

TEST_F(DecoChoiceInventoryTest, ReadsOnlyStatesItKnows) {
  const auto inventory = LoadInventory(R"({"decoChoiceInventory": {"decoChoiceInventory":
      {"a": "Unlocked", "b": "seen", "c": 4, "d": "5"}, "decoSetChoicesOverrideKeys": {"s": ""}}})");
  // A state is accepted by its exact name or as a number inside a string, as "5" gives Seen. The
  // lower-case "seen" and the bare number 4 are passed over and yield the fallback, without
  // spoiling the entries beside them.
  EXPECT_EQ(inventory->GetDecoChoiceState("a", DecoChoiceState::Locked), DecoChoiceState::Unlocked);
  EXPECT_EQ(inventory->GetDecoChoiceState("b", DecoChoiceState::Locked), DecoChoiceState::Locked);
  EXPECT_EQ(inventory->GetDecoChoiceState("c", DecoChoiceState::Locked), DecoChoiceState::Locked);
  EXPECT_EQ(inventory->GetDecoChoiceState("d", DecoChoiceState::Locked), DecoChoiceState::Seen);
  EXPECT_EQ(inventory->GetDecoSetChoicesOverrideKey("s"), "");
  EXPECT_EQ(inventory->GetLastWarnedLevel(), 0);
}

TEST_F(DecoChoiceInventoryTest, ADamagedFileLoadsFromItsCopyAndBothAreWrittenAgain) {
  auto inventory = LoadInventory();
  inventory->SetDecoChoiceState("gazebo", DecoChoiceState::Seen);
  inventory->SetLastWarnedLevel(25);
  inventory->SaveGame(false);
  // Only the first file is damaged, so the state and the level read next must come from the copy.
  platform::files::Write(File(false), "not a record");
  inventory = LoadInventory();
  EXPECT_EQ(inventory->GetDecoChoiceState("gazebo", DecoChoiceState::Locked),
            DecoChoiceState::Seen);
  EXPECT_EQ(inventory->GetLastWarnedLevel(), 25);
  inventory->SaveGame(false);
  EXPECT_EQ(LoadInventory()->GetDecoChoiceState("gazebo", DecoChoiceState::Locked),
            DecoChoiceState::Seen);
  // The save after the recovery has to replace the damaged text, or the record would go on
  // depending on the copy alone.
  EXPECT_NE(platform::files::Read(File(false)), "not a record");
}

TEST_F(DecoChoiceInventoryTest, CopiesAreOutOfSyncByDeviceThenByCount) {
  const auto a = LoadInventory(R"({"deviceId": "one", "decoChoiceInventory":
      {"decoChoiceInventory": {"x": "Seen"}}})");
  const auto b = LoadInventory(R"({"deviceId": "one"})");
  const auto c = LoadInventory(R"({"deviceId": "two"})");
  // Both records come from one device and differ by one choice. That difference counts only when
  // the last argument is false, whereas different devices are out of sync even when it is true.
  EXPECT_FALSE(DecoChoiceInventoryController::AreMemoryCardsOutOfSync(*a, *b, true));
  EXPECT_TRUE(DecoChoiceInventoryController::AreMemoryCardsOutOfSync(*a, *b, false));
  EXPECT_TRUE(DecoChoiceInventoryController::AreMemoryCardsOutOfSync(*b, *c, true));
}

}  // namespace
}  // namespace quillmoor
