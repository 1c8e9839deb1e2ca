#include "sdk/common/logging/service/QueueEntry.h"

#include "sdk/common/json/JsonConverters.h"

namespace sdk {

QueueEntry QueueEntry::From(const LogInfo& info) {
  QueueEntry entry{.Id = info.id.ToString(),
                   .Level = info.level,
                   .Category = info.category,
                   .Message = info.MessageText(),
                   .LogContext = info.logContext,
                   .Timestamp = info.timestamp,
                   .LineNumber = info.site.lineNumber};
  if (!info.site.methodName.empty()) entry.Method = info.site.methodName;
  if (!info.site.path.empty()) entry.Path = info.site.path;
  if (info.exception) {
    entry.Exception = info.exception.Message();
    entry.StackTrack = info.exception.StackTrace();
  }
  return entry;
}

void QueueEntry::DescribeJson(JsonTable& table) {
  table.Member("guid", Id)
      .Member("visits", Count)
      .Member("level", Level, StringEnumConverter())
      .Member("category", Category)
      .Member("message", Message)
      .Member("logContext", LogContext)
      .OmitNull("exception", Exception)
      .OmitNull("stackTrace", StackTrack)
      .Member("epochMs", Timestamp)
      .Member("method", Method)
      .Member("path", Path)
      .Member("line", LineNumber);
}

}  // namespace sdk
