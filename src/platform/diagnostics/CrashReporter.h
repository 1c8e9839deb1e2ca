#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/containers/OrderedMap.h"

namespace platform {

/// The crash-reporting service. It never throws, and callers do not learn whether a report arrived.
/// On the desktop it keeps a readable file, "crash-reports.log" in the data folder.
class CrashReporter {
 public:
  /// What has been reported in this run.
  struct Session {
    std::string userId;
    engine::OrderedMap<std::string, std::string> customKeys;
    std::vector<std::string> breadcrumbs;  ///< The most recent ones, oldest first.
    std::vector<std::string> exceptions;   ///< Likewise.
  };

  /// Leaves a breadcrumb.
  static void Log(std::string_view line);
  static void SetCustomKey(std::string_view key, std::string_view value);
  static void SetUserId(std::string_view userId);
  /// Files a non-fatal report, with the user, the keys and the breadcrumbs so far.
  static void RecordException(std::string_view message);

  static const Session& Current();
  static std::string ReportPath();
  static void Reset();
};

}  // namespace platform
