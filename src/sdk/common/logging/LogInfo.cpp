#include "sdk/common/logging/LogInfo.h"

#include <execinfo.h>
#include <memory>
#include "sdk/common/json/JsonTable.h"
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

LogInfo::LogInfo(LogLevel recordLevel, std::string recordCategory, LogMessage recordMessage,
                 Error error, CallSite callSite)
    : id(engine::Guid::NewGuid()),
      timestamp(TimeFunctions().CurrentTimeMillis()),
      level(recordLevel),
      category(std::move(recordCategory)),
      message(std::move(recordMessage)),
      exception(std::move(error)),
      site(std::move(callSite)) {}

std::string LogInfo::ToString() const {
  return Json::Object({{"Id", id.ToString()},
                       {"Timestamp", timestamp},
                       {"Level", static_cast<int>(level)},
                       {"Category", category},
                       {"MessageText", MessageText()},
                       {"LogContext", ToJsonTree(logContext)},
                       {"Exception", exception ? Json(exception.Message()) : Json()},
                       {"MethodName", site.methodName},
                       {"LineNumber", site.lineNumber},
                       {"Path", site.path}})
      .Dump();
}

StackTraceException::StackTraceException() : Exception("stack trace") {
  std::array<void*, 32> frames{};
  const int depth = backtrace(frames.data(), frames.size());
  const std::unique_ptr<char*[], decltype(&std::free)> names(
      backtrace_symbols(frames.data(), depth), &std::free);
  for (int i = 1; names && i < depth; ++i) _stack += std::string(names[i]) + "\n";
}

}  // namespace sdk
