/*
 * Uploads the filtered console lines to the issue tracker as one multipart file. OnEnable finds
 * the log receiver and fills the form from the key store; PublishLogs gathers the text and hands
 * it to the coroutine Upload. Upload checks the fields and the address before it sends, then shows
 * the outcome through OutputMessage. The flag _isSending spans the wait for the response and turns
 * away a second upload.
 */
#include "game/debug/console/DebugPublishConsoleLogsScreen.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "engine/text/Culture.h"
#include "engine/time/DateTime.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/extensions/WebRequestExtension.h"
#include "game/debug/console/ApplicationLogReceiver.h"
#include "platform/crypto/Encoding.h"
#include "platform/http/Url.h"
#include "platform/storage/KeyStore.h"

namespace quillmoor {

ENGINE_DESCRIBE(DebugPublishConsoleLogsScreen) {
  ENGINE_FIELDS(_logReceiver, _jiraTicket, _username, _apiToken, _logOutput);
  // PublishLogs is overloaded, so the cast picks the one without arguments; a plain member pointer
  // would be ambiguous.
  type.Method("PublishLogs", static_cast<void (DebugPublishConsoleLogsScreen::*)()>(
                                 &DebugPublishConsoleLogsScreen::PublishLogs));
}

namespace {

std::string TextOf(const Ref<InputField>& field) {
  return field ? field->GetText() : std::string();
}

// The path added to this begins with a slash, so the setting should end without one.
std::string TrackerHost() {
  return Settings::GetString("tracker.host", "https://tracker.quillmoor.test");
}

}  // namespace

std::string DebugPublishConsoleLogsScreen::AttachmentAddress(std::string_view ticket) {
  return fmt::format("{}/rest/api/2/issue/{}/attachments", TrackerHost(),
                     platform::Url::Escape(ticket));
}

void DebugPublishConsoleLogsScreen::OnEnable() {
  if (!_logReceiver) _logReceiver = FindComponent<ApplicationLogReceiver>();
  // The token goes back masked: it is a secret, and shoulders are near.
  if (_apiToken) _apiToken->contentType = InputField::ContentType::Password;
  const auto user = platform::KeyStore::Get(JIRA_USERNAME);
  const auto token = platform::KeyStore::Get(JIRA_API_TOKEN);
  // Absent or empty stored values are skipped, so they do not wipe what the fields already hold.
  if (user && !user->empty() && _username) _username->SetText(*user);
  if (token && !token->empty() && _apiToken) _apiToken->SetText(*token);
  _isSending = false;
}

// Without a receiver the text is empty, and Upload then stops at its check for missing output.
std::string DebugPublishConsoleLogsScreen::GetLogs() const {
  return _logReceiver ? _logReceiver->GetFilteredLogsString(_logReceiver->verbosityMask)
                      : std::string();
}

void DebugPublishConsoleLogsScreen::PublishLogs() { PublishLogs(GetLogs()); }

void DebugPublishConsoleLogsScreen::PublishLogs(std::string logsString) {
  Upload(std::move(logsString));
}

std::vector<platform::FormPart> DebugPublishConsoleLogsScreen::GetLogsAsForm(
    const std::string& logsString) {
  // One reading of the clock serves both date and time, so the name cannot mix two days around
  // midnight.
  const DateTime now = DateTime::UtcNow();
  const Culture& culture = Culture::Current();
  return {
      {.name = "file",
       .contents = logsString,
       .fileName = "Log" + now.ToString("d", culture) + " " + now.ToString("T", culture) + ".txt",
       .contentType = "text/html"}};
}

// Basic authentication takes user and token joined by a colon, in Base64: "a" and "b" give "a:b",
// sent as "YTpi".
std::string DebugPublishConsoleLogsScreen::GetAuth() const {
  return platform::ToBase64(TextOf(_username) + ":" + TextOf(_apiToken));
}

void DebugPublishConsoleLogsScreen::OutputMessage(const std::string& message, bool isError) {
  if (!_logOutput) return;
  _logOutput->SetText(
      fmt::format("{} --> {}", isError ? "<color=#ff0000ff>Error: </color>" : "", message));
}

// The text is taken by value because the coroutine outlives the call and needs its own copy.
Task<> DebugPublishConsoleLogsScreen::Upload(std::string logsString) {
  // These copies are what the key store receives after the wait, even if somebody edits the fields
  // meanwhile.
  const std::string user = TextOf(_username);
  const std::string token = TextOf(_apiToken);
  const std::string ticket = TextOf(_jiraTicket);
  if (user.empty() || token.empty()) co_return OutputMessage("Invalid username or password!", true);
  if (ticket.empty()) co_return OutputMessage("Missing Jira Ticket!", true);
  // Escaping keeps dots, so a key of dots alone would climb the tracker's path.
  if (ticket == "." || ticket == "..") co_return OutputMessage("Invalid Jira Ticket!", true);
  if (logsString.empty()) co_return OutputMessage("Missing Log Output!", true);
  if (_isSending) co_return OutputMessage("Web request already in progress.", true);
  // The request carries the credentials, so it goes only where they cannot be read on the way.
  const std::string address = AttachmentAddress(ticket);
  // An address that does not parse is refused as well; plain http passes only for a loopback host.
  const auto url = platform::Url::Parse(address);
  if (!url || (url->scheme != "https" && !url->IsLoopback())) {
    co_return OutputMessage("The tracker must be reached over https or on this device.", true);
  }

  // Set only after the last early return, since those paths do not reset it and would block later
  // uploads.
  _isSending = true;
  platform::HttpRequest request{.method = "POST", .url = address};
  request.SetMultipartBody(GetLogsAsForm(logsString));
  request.headers.Set("Authorization", "Basic " + GetAuth());
  request.headers.Set("X-Atlassian-Token", "nocheck");
  const platform::HttpResponse response = co_await WebRequestExtension::Send(std::move(request));
  OutputMessage(std::to_string(response.status), response.status != HTTP_OK);
  if (response.status == HTTP_OK) {
    OutputMessage("Sent!", false);
    platform::KeyStore::Set(JIRA_USERNAME, user);
    platform::KeyStore::Set(JIRA_API_TOKEN, token);
  } else {
    OutputMessage(fmt::format("HTTP Error {}", response.status), true);
  }
  _isSending = false;
}

}  // namespace quillmoor
