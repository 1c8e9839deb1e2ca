/*
 * Checks how the game's log is collected, shown and sent to an issue tracker, with a local server
 * taking the tracker's part. The upload tests fill in the screen, send, wait for the sending to
 * end, and then compare the status on the screen with what the server and the key store hold. The
 * receiver tests cover the component that keeps the lines: its limit, its mask of log types and
 * the marker that tells of new lines while the log is hidden.
 */
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "game/debug/console/ApplicationLogReceiver.h"
#include "game/debug/console/DebugPublishConsoleLogsScreen.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "local/qa/IssueTracker.h"
#include "platform/crypto/Encoding.h"
#include "platform/storage/KeyStore.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

class LogUploadTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    Settings::Set("debug.tools", "true");
    Boot();
    // The tracker needs an account to accept an upload; the same user with another token is
    // refused with code 401.
    Tracker().AddAccount("wren@quillmoor.test", "lantern-77");
  }
  static local::IssueTracker& Tracker() {
    return local::LocalServices::Current().GetServer().Get<local::IssueTracker>();
  }
  static local::Server& Server() { return local::LocalServices::Current().GetServer(); }
  Ref<DebugPublishConsoleLogsScreen> OpenScreen() {
    WindowManager::Instance()->NavigateTo("DebugPublishConsoleLogs");
    Player().WaitForText("Upload Logs");
    return FindComponent<DebugPublishConsoleLogsScreen>();
  }
  void Fill(Ref<DebugPublishConsoleLogsScreen> screen, std::string ticket, std::string user,
            std::string token) {
    screen->_jiraTicket->SetText(std::move(ticket));
    screen->_username->SetText(std::move(user));
    screen->_apiToken->SetText(std::move(token));
  }
  // Sending takes several frames, so the game is stepped until it ends, for 10 seconds at most.
  // Inputs that are turned down before sending leave nothing to wait for, and their message is
  // read directly.
  std::string Status(Ref<DebugPublishConsoleLogsScreen> screen) {
    Game().StepUntil([&] { return !screen->IsSending(); }, 10);
    return screen->_logOutput->GetText();
  }
};

TEST_F(LogUploadTest, TheLogGoesToTheTicketWithBasicCredentialsWhichAreThenKept) {
  // Logged before the screen is opened and given a moment to be collected, so that it is part of
  // what the Send button uploads.
  Log::Info("The ferry bell rang twice");
  Game().StepSeconds(0.2);
  const auto screen = OpenScreen();
  Fill(screen, "QM-12", "wren@quillmoor.test", "lantern-77");
  Player().Tap("Send");
  EXPECT_EQ(Status(screen), " --> Sent!");

  const auto attachments = Tracker().Attachments();
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0].ticket, "QM-12");
  EXPECT_EQ(attachments[0].fieldName, "file");
  EXPECT_EQ(attachments[0].contentType, "text/html");
  EXPECT_TRUE(attachments[0].fileName.starts_with("Log")) << attachments[0].fileName;
  EXPECT_NE(attachments[0].contents.find("The ferry bell rang twice"), std::string::npos);
  const auto requests = Server().Requests("tracker.*");
  ASSERT_FALSE(requests.empty());
  // HTTP basic authentication joins the user name and token with a colon and encodes the result in
  // Base64. The latest request is the one examined.
  EXPECT_EQ(requests.back().headers.Get("Authorization"),
            "Basic " + platform::ToBase64("wren@quillmoor.test:lantern-77"));
  EXPECT_EQ(platform::KeyStore::Get(DebugPublishConsoleLogsScreen::JIRA_USERNAME),
            "wren@quillmoor.test");
  EXPECT_EQ(platform::KeyStore::Get(DebugPublishConsoleLogsScreen::JIRA_API_TOKEN), "lantern-77");
}

TEST_F(LogUploadTest, ARefusedUploadShowsTheCodeAndKeepsNothing) {
  const auto screen = OpenScreen();
  Fill(screen, "QM-12", "wren@quillmoor.test", "wrong");
  // PublishLogs sends the text it is given, whereas the Send button takes the collected log.
  screen->PublishLogs("a line");
  EXPECT_EQ(Status(screen), "<color=#ff0000ff>Error: </color> --> HTTP Error 401");
  EXPECT_TRUE(Tracker().Attachments().empty());
  // A refused token must not be stored, because the screen fills its fields from the store the
  // next time it opens.
  EXPECT_FALSE(platform::KeyStore::Get(DebugPublishConsoleLogsScreen::JIRA_API_TOKEN));
}

TEST_F(LogUploadTest, MissingOrInvalidInputsSendNothing) {
  const auto screen = OpenScreen();
  // Each case spoils one input and leaves the others good, so the message shows which check turned
  // it down. A key of one or two dots is refused outright: as a part of a path it means the
  // current or the parent folder, and percent-encoding leaves dots as they are.
  const struct {
    std::string ticket, user, token, logs, message;
  } cases[] = {
      {"QM-12", "", "lantern-77", "a line", "Invalid username or password!"},
      {"", "wren@quillmoor.test", "lantern-77", "a line", "Missing Jira Ticket!"},
      {".", "wren@quillmoor.test", "lantern-77", "a line", "Invalid Jira Ticket!"},
      {"..", "wren@quillmoor.test", "lantern-77", "a line", "Invalid Jira Ticket!"},
      {"QM-12", "wren@quillmoor.test", "lantern-77", "", "Missing Log Output!"},
  };
  for (const auto& c : cases) {
    Fill(screen, c.ticket, c.user, c.token);
    screen->PublishLogs(c.logs);
    EXPECT_EQ(Status(screen), "<color=#ff0000ff>Error: </color> --> " + c.message);
  }
  // Looked at once after the whole table: none of the cases got as far as a request.
  EXPECT_TRUE(Server().Requests("tracker.*").empty());
}

TEST_F(LogUploadTest, TheKeyIsOnePartOfThePathAndTheCredentialsTravelOnlyOverHttps) {
  // A slash becomes %2F and a question mark %3F, so the whole key stays a single part between
  // issue and attachments and neither leads to another path nor opens a query.
  const std::string address =
      DebugPublishConsoleLogsScreen::AttachmentAddress("QM-1/../../admin?x");
  EXPECT_EQ(
      address,
      "https://tracker.quillmoor.test/rest/api/2/issue/QM-1%2F..%2F..%2Fadmin%3Fx/attachments");

  // Basic credentials are encoded but not encrypted, so plain http would let them be read on the
  // way. The screen has to stop before the first request and name https in its status.
  Settings::Set("tracker.host", "http://tracker.quillmoor.test");
  const auto screen = OpenScreen();
  Fill(screen, "QM-12", "wren@quillmoor.test", "lantern-77");
  screen->PublishLogs("a line");
  EXPECT_NE(Status(screen).find("https"), std::string::npos);
  EXPECT_TRUE(Server().Requests("tracker.*").empty());
}

TEST_F(LogUploadTest, AKeptTokenComesBackMasked) {
  // Stored before the screen is opened, since that is when it fills in its fields.
  platform::KeyStore::Set(DebugPublishConsoleLogsScreen::JIRA_USERNAME, "wren@quillmoor.test");
  platform::KeyStore::Set(DebugPublishConsoleLogsScreen::JIRA_API_TOKEN, "lantern-77");
  const auto screen = OpenScreen();
  EXPECT_EQ(screen->_username->GetText(), "wren@quillmoor.test");
  EXPECT_EQ(screen->_apiToken->GetText(), "lantern-77");
  EXPECT_EQ(screen->_apiToken->contentType, InputField::ContentType::Password);
  Game().StepSeconds(0.5);
  // The user name has to be on the screen first; otherwise failing to find the token would only
  // mean that nothing had been drawn yet. The field itself still holds the real token, and only
  // its display is masked.
  Player().WaitForText("wren@quillmoor.test");
  EXPECT_THROW(Player().Locate("lantern-77"), std::exception) << "the token shows only as dots";
}

TEST_F(LogUploadTest, TheReceiverKeepsAHundredLinesOfTheKindsItsMaskLetsThrough) {
  const auto receiver = FindComponent<ApplicationLogReceiver>();
  ASSERT_TRUE(receiver);
  // Lines from the boot would take up room and upset the count below.
  receiver->Clear();
  for (int i = 0; i < 101; ++i) {
    receiver->OnLogMessageReceived(fmt::format("line {}", i), "", LogType::Info);
  }
  ASSERT_EQ(receiver->Logs().size(), ApplicationLogReceiver::MAX_LOGS);
  EXPECT_EQ(receiver->Logs().front().logString, "line 1");

  receiver->OnLogMessageReceived("oil is low", "", LogType::Warning);
  int shown = 0;
  // The first argument is filled with the number of lines that pass the mask: the one warning
  // among the information lines.
  receiver->GetFilteredLogsString(shown, ApplicationLogReceiver::GetLogMask(LogType::Warning));
  EXPECT_EQ(shown, 1);
  receiver->verbosityMask = ApplicationLogReceiver::GetLogMask(LogType::Warning);
  // The mask has a bit for each type. Toggling the only bit that is set leaves 0, and a mask of 0
  // lets no line through.
  receiver->ToggleVerbosity(LogType::Warning);
  EXPECT_EQ(receiver->verbosityMask, 0);
  EXPECT_EQ(receiver->GetFilteredLogsString(receiver->verbosityMask), "");

  // With the filter on beforehand, a line outside the mask is lost for good.
  receiver->TogglePreentiveFilter(true);
  receiver->OnLogMessageReceived("a lost line", "", LogType::Info);
  // Widening the mask afterwards does not bring the line back, because it was dropped on arrival,
  // when the mask was 0.
  receiver->verbosityMask = 31;
  EXPECT_EQ(receiver->GetFilteredLogsString(31).find("a lost line"), std::string::npos);
}

TEST_F(LogUploadTest, ANewLineWhileTheLogIsHiddenMarksItsButton) {
  const auto receiver = FindComponent<ApplicationLogReceiver>();
  Game().StepSeconds(0.2);
  Log::Info("The kettle is on");
  Game().StepSeconds(0.2);
  // The marker goes on when a line arrives while the console is hidden, and opening the console
  // puts it out again.
  EXPECT_TRUE(receiver->_bang->ActiveSelf());
  Player().Tap("ConsoleButton");
  Game().StepSeconds(0.2);
  EXPECT_TRUE(receiver->IsConsoleVisible());
  EXPECT_FALSE(receiver->_bang->ActiveSelf());
  Player().WaitForText("The kettle is on");
}

}  // namespace
}  // namespace quillmoor
