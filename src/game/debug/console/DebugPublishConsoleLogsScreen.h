#pragma once

#include "game/Game.h"
#include "platform/http/HttpMessage.h"

namespace quillmoor {

class ApplicationLogReceiver;

/// Attaches what the testers' console holds, as a text file, to a ticket of the issue tracker
/// whose address is the setting "tracker.host". The tracker's credentials are kept in the key
/// store once an upload has gone through, and the token stays masked.
class DebugPublishConsoleLogsScreen : public Component {
  ENGINE_TYPE(DebugPublishConsoleLogsScreen, Component)

 public:
  static constexpr char JIRA_USERNAME[] = "JIRA_USERNAME";
  static constexpr char JIRA_API_TOKEN[] = "JIRA_APITOKEN";
  static constexpr int HTTP_OK = 200;

  /// The attachment address of a ticket: the key is escaped as one part of the path.
  static std::string AttachmentAddress(std::string_view ticket);

  void PublishLogs();
  void PublishLogs(std::string logsString);
  std::string GetLogs() const;
  static std::vector<platform::FormPart> GetLogsAsForm(const std::string& logsString);
  std::string GetAuth() const;
  void OutputMessage(const std::string& message, bool isError);
  bool IsSending() const { return _isSending; }

  Ref<ApplicationLogReceiver> _logReceiver;
  Ref<InputField> _jiraTicket;
  Ref<InputField> _username;
  Ref<InputField> _apiToken;
  Ref<Text> _logOutput;

 protected:
  void OnEnable() override;

 private:
  Task<> Upload(std::string logsString);

  bool _isSending = false;
};

}  // namespace quillmoor
