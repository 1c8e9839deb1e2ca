#pragma once

#include <string>

#include "game/Game.h"
#include "game/debug/crash/ILogReporter.h"

namespace quillmoor {

/// A reporter for development that writes to the engine's log, when it is enabled.
class EditorLogReporter : public ILogReporter {
 public:
  explicit EditorLogReporter(bool isEnabled = false) : _isEnabled(isEnabled) {}

  void IdentifyUser(std::string_view userId) override { _userId = userId; }
  void SendBreadCrumb(std::string_view breadCrumbMessage) override;
  void SetGameState(std::string_view stateKey, std::string_view stateStatus) override;
  void ReportNonFatalState(std::string_view title, std::string_view message) override;
  void ReportException(std::exception_ptr exception) override;

 private:
  OrderedMap<std::string, std::string> _gameStateTracker;
  bool _isEnabled;
  std::string _userId;
};

}  // namespace quillmoor
