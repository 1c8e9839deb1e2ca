#pragma once

#include <exception>
#include <string_view>

namespace quillmoor {

/// The names of the game-state values that accompany a report.
namespace LogReporterKeys {
inline constexpr char GAME_STATE_ACTIVE_WINDOW[] = "Active Window";
inline constexpr char GAME_STATE_IN_PROGRESS_LEVEL[] = "In Progress Level";
inline constexpr char GAME_STATE_IN_PROGRESS_QUEST[] = "In Progress Quest";
inline constexpr char GAME_STATE_ACTIVE_POPUP_PROVIDER[] = "Active Popup Provider";
inline constexpr char GAME_KEY_REPORT_MARRO[] = "marro";
}  // namespace LogReporterKeys

/// Tells the crash reporter what the player was doing and what went wrong. Found through `Service`,
/// where it may be missing. Empty ids, keys and messages are ignored.
class ILogReporter {
 public:
  virtual ~ILogReporter() = default;

  virtual void IdentifyUser(std::string_view userId) = 0;
  virtual void SendBreadCrumb(std::string_view breadCrumbMessage) = 0;
  virtual void SetGameState(std::string_view stateKey, std::string_view stateStatus) = 0;
  virtual void ReportNonFatalState(std::string_view title, std::string_view message) = 0;
  /// In a handler: `ReportException(std::current_exception())`.
  virtual void ReportException(std::exception_ptr exception) = 0;
};

}  // namespace quillmoor
