#pragma once

#include "sdk/common/json/JsonTable.h"
#include "sdk/common/logging/LogInfo.h"

namespace sdk {

/// A log record as the log service receives it, with the number of times it was seen.
struct QueueEntry {
  static QueueEntry From(const LogInfo& info);

  /// Records with the same key are merged.
  std::string Key() const { return Category + "$" + Message; }
  void DescribeJson(JsonTable& table);

  std::optional<std::string> Id;
  int Count = 1;
  LogLevel Level = LogLevel::Info;
  std::string Category;
  std::string Message;
  std::optional<std::string> LogContext;
  std::optional<std::string> Exception;
  std::optional<std::string> StackTrack;
  int64_t Timestamp = 0;
  std::optional<std::string> Method;
  std::optional<std::string> Path;
  int LineNumber = 0;
};

}  // namespace sdk
