#include "platform/messaging/MessagingSdk.h"

#include "engine/loop/FrameLoop.h"
#include "engine/system/Settings.h"

namespace platform {

namespace {

using Status = MessagingSdk::DependencyStatus;

constexpr std::pair<Status, std::string_view> kNames[] = {
    {Status::Available, "Available"},
    {Status::UnavailableDisabled, "UnavailableDisabled"},
    {Status::UnavailableMissing, "UnavailableMissing"},
    {Status::UnavailableOther, "UnavailableOther"},
};

bool defaultInstance = false;

}  // namespace

std::string_view NameOf(Status status) {
  for (const auto& [each, name] : kNames) {
    if (each == status) return name;
  }
  return "Unknown";
}

void MessagingSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
  const std::string wanted = engine::Settings::GetString("messaging.dependencies", "Available");
  Status status = Status::UnavailableOther;
  for (const auto& [each, name] : kNames) {
    if (name == wanted) status = each;
  }
  engine::FrameLoop::Post([onChecked = std::move(onChecked), status] { onChecked(status); });
}

void MessagingSdk::DefaultInstance() { defaultInstance = true; }

bool MessagingSdk::HasDefaultInstance() { return defaultInstance; }

}  // namespace platform
