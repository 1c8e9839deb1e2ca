#pragma once

#include <functional>
#include <memory>

#include "platform/Plugin.h"

namespace platform {

/// The phone's permission to track the player across other companies' apps, which only the other
/// phone platform has. Its status numbers are the platform's.
class TrackingPermission : public Plugin<TrackingPermission> {
 public:
  enum class Status { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

  virtual ~TrackingPermission() = default;

  virtual Status Current() const = 0;
  /// Asks the player while the answer is not determined; the answer comes in a later frame.
  virtual void Request(std::function<void(Status)> answer) = 0;
};

}  // namespace platform
