/*
 * Opens the help desk from the settings and through its service, then checks what it was sent. The
 * desk's side is a JSON file in the data folder, which Record reads anew on each call, so a test
 * acts first and reads afterwards. Entries are found by position: the first conversation is 0, the
 * next 1. The tests set an ordinary player against a child, and a child's question against a
 * request for deletion.
 */
#include "engine/json/Json.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/support/IHelpShift.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

class SupportDeskTest : public ScenarioTest {
 protected:
  /// What the desk has received so far.
  static Json Record() {
    // A file that is not there yet reads as an empty object, and text that does not parse as a
    // default Json, so an early call does not fail.
    const auto text = platform::files::TryRead(
        platform::files::Join(platform::Folders::Data(), "device/support-desk.json"));
    return Json::TryParse(text.value_or("{}")).value_or(Json());
  }
  static std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    // The members' own order is kept, so the ElementsAre below checks the order of the nine fields
    // as well as their names.
    for (const auto& [key, value] : object.Members()) keys.push_back(key);
    return keys;
  }
};

TEST_F(SupportDeskTest, TheSettingsHelpOpensTheDeskWithTheNineFieldsOfThePlayer) {
  BootIntoTheVillage();
  WindowManager::Instance()->NavigateTo("NivoraSettingsPopup");
  Player().Tap("NivoraSettingsPopup/Support");
  Player().WaitForText("Help centre");

  const Json help = Record()["faqs"][0];
  EXPECT_THAT(Keys(help["hs-custom-issue-field"]),
              testing::ElementsAre("game", "client_id", "device_id", "game_install_date",
                                   "underage_player", "total_spend_amount",
                                   "spend_amount_in_past_30_days", "level", "extra_data"));
  // Each field is an array with its value at index 1, sent as text: "False" and "-1", not a
  // boolean and a number.
  EXPECT_EQ(help["hs-custom-issue-field"]["underage_player"][1].AsString(), "False");
  EXPECT_EQ(help["hs-custom-issue-field"]["level"][1].AsString(), "-1");
  // For this player the key is left out altogether, not sent as "no".
  EXPECT_FALSE(help.Contains("hideNameAndEmail"));
  EXPECT_EQ(Record()["installed"]["receiver"].AsString(), "DUROVIHelpshiftDelegates");

  Player().Tap("Contact us");
  Player().Tap("Send");
  EXPECT_EQ(Record()["conversations"].Size(), 1u);
  EXPECT_FALSE(Record()["conversations"][0].Contains("conversationPrefillText"));
}

TEST_F(SupportDeskTest, AChildsNameIsHiddenButNotInTheDeletionRequestWhichHasTenFields) {
  BootIntoTheVillage();
  // The age goes into the save after the boot and before the conversation opens, and the desk
  // still picks it up.
  Service::Get<MemoryCard>()->user->SetAge(10);
  const auto desk = Service::Get<IHelpShift>();
  desk->ShowConversation("My stars are gone.");
  Player().Tap("Close");
  const Json conversation = Record()["conversations"][0];
  EXPECT_EQ(conversation["hideNameAndEmail"].AsString(), "yes");
  EXPECT_EQ(conversation["enableFullPrivacy"].AsString(), "yes");
  EXPECT_EQ(conversation["conversationPrefillText"].AsString(), "My stars are gone.");
  EXPECT_EQ(conversation["hs-custom-issue-field"]["underage_player"][1].AsString(), "True");

  desk->CreateAccountDeletionTicket("Please delete my account.");
  Player().Tap("Send");
  Player().WaitForText("Reply 1 to delete your account for good, or 2 to keep it.");
  const Json deletion = Record()["conversations"][1];
  // The player is still ten years old here, yet the name is not hidden: this request differs by
  // its kind, not by the age.
  EXPECT_FALSE(deletion.Contains("hideNameAndEmail"));
  // One field more than the nine that the settings' help sends.
  EXPECT_EQ(deletion["hs-custom-issue-field"].Size(), 10u);
  EXPECT_EQ(deletion["hs-custom-metadata"]["hs-tags"][0].AsString(),
            "ios_account_deletion_request");
}

}  // namespace
}  // namespace quillmoor
