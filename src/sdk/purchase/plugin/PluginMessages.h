#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/common/json/JsonTable.h"

/// The messages that the phone's plug-ins send back, read from their JSON. Members are matched by
/// their exact names; an absent one keeps its default.
namespace sdk::plugin {

/// The severities of a plug-in's log line, as the phone numbers them.
enum class LogSeverity { VERBOSE = 2, DEBUG = 3, INFO = 4, WARNING = 5, ERROR = 6, ASSERT = 7 };

struct PluginMessage {
  virtual ~PluginMessage() = default;

  /// Readable; failures travel here.
  std::string Message;
  /// A JSON document carried as text; absent is not the same as empty.
  std::optional<std::string> Data;

  virtual void DescribeJson(JsonTable& table);
};

/// Something that happened in the plug-in, by name.
struct PluginEvent : PluginMessage {
  std::string Event;

  void DescribeJson(JsonTable& table) override;
};

/// The answer to one registered callback.
struct PluginCallback : PluginMessage {
  std::int64_t CallbackId = 0;

  void DescribeJson(JsonTable& table) override;
};

struct PluginLog : PluginMessage {
  LogSeverity Severity = LogSeverity::VERBOSE;
  /// The native exception; absent, or empty, when there was none.
  std::optional<std::string> Exception;
  std::string StackTrace;

  void DescribeJson(JsonTable& table) override;
};

/// Reads one message; throws, as the JSON reader does, on text that is not such a message.
template <class T>
T ParsePluginMessage(std::string_view text) {
  T message;
  Populate(Json::Parse(text, "plug-in message"), message);
  return message;
}

}  // namespace sdk::plugin
