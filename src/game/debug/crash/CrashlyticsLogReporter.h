/*
 * Declares the ILogReporter that InitActionLogReporter registers as the service; it holds no state
 * of its own, so calls depend only on their arguments and the platform reporter.
 */
#pragma once

#include "game/debug/crash/ILogReporter.h"

namespace quillmoor {

/// Forwards to the platform's crash reporter.
class CrashlyticsLogReporter : public ILogReporter {
 public:
  void IdentifyUser(std::string_view userId) override;
  void SendBreadCrumb(std::string_view breadCrumbMessage) override;
  void SetGameState(std::string_view stateKey, std::string_view stateStatus) override;
  void ReportNonFatalState(std::string_view title, std::string_view message) override;
  void ReportException(std::exception_ptr exception) override;
};

}  // namespace quillmoor
