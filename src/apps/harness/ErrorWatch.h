#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace harness {

/// Collects the errors that the game logs while it lives.
class ErrorWatch {
 public:
  ErrorWatch()
      : _listener(engine::Log::AddListener([this](engine::LogType type, const std::string& text) {
          if (type != engine::LogType::Info && type != engine::LogType::Warning)
            _errors.push_back(text);
        })) {}
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;
  ~ErrorWatch() { engine::Log::RemoveListener(_listener); }

  const std::vector<std::string>& Errors() const { return _errors; }

  /// Those that contain none of the allowed texts.
  std::vector<std::string> Unexpected(const std::vector<std::string>& allowed) const {
    std::vector<std::string> errors = _errors;
    for (const std::string& text : allowed) {
      std::erase_if(errors,
                    [&](const std::string& error) { return error.find(text) != error.npos; });
    }
    return errors;
  }

 private:
  std::vector<std::string> _errors;
  int _listener;
};

}  // namespace harness
