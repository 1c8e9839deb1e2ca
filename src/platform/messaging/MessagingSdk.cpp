/*
 * Stands in for the phone's SDK with state held in memory. The dependency check takes its answer
 * from a setting and hands it over through the frame loop, so the caller's function does not run
 * inside the call. Events count only while collection is on; each accepted one joins the list in
 * memory, and the whole list is then written out again.
 */
#include "platform/messaging/MessagingSdk.h"

#include "engine/loop/FrameLoop.h"
#include "engine/system/Settings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace platform {

namespace {

using Status = MessagingSdk::DependencyStatus;

// Read in both directions: from status to name, and from the setting's text to a status.
constexpr std::pair<Status, std::string_view> kNames[] = {
    {Status::Available, "Available"},
    {Status::UnavailableDisabled, "UnavailableDisabled"},
    {Status::UnavailableMissing, "UnavailableMissing"},
    {Status::UnavailableOther, "UnavailableOther"},
};

bool defaultInstance = false;

struct Analytics {
  bool collecting = false;
  std::vector<MessagingSdk::LoggedEvent> logged;
};

Analytics& TheAnalytics() {
  static Analytics analytics;
  return analytics;
}

/// A game's run starts with nothing collected.
const engine::FrameSystem kForgetAnalytics(engine::Phase::Shutdown, "mobile analytics",
                                           [] { TheAnalytics() = Analytics(); });

}  // namespace

std::string_view NameOf(Status status) {
  for (const auto& [each, name] : kNames) {
    if (each == status) return name;
  }
  return "Unknown";
}

void MessagingSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
  const std::string wanted = engine::Settings::GetString("messaging.dependencies", "Available");
  // A setting that matches no name in the table ends up as this status.
  Status status = Status::UnavailableOther;
  for (const auto& [each, name] : kNames) {
    if (name == wanted) status = each;
  }
  engine::FrameLoop::Post([onChecked = std::move(onChecked), status] { onChecked(status); });
}

void MessagingSdk::DefaultInstance() { defaultInstance = true; }

bool MessagingSdk::HasDefaultInstance() { return defaultInstance; }

void MessagingSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  TheAnalytics().collecting = enabled;
}

bool MessagingSdk::AnalyticsCollectionEnabled() { return TheAnalytics().collecting; }

void MessagingSdk::LogEvent(std::string name, engine::Json parameters) {
  Analytics& analytics = TheAnalytics();
  // Events logged before collection is switched on are dropped, not held back; switching it off
  // keeps those already logged.
  if (!analytics.collecting) return;
  analytics.logged.push_back({std::move(name), std::move(parameters)});
  engine::Json list = engine::Json::Array();
  for (const LoggedEvent& each : analytics.logged)
    list.Push(engine::Json::Object({{"name", each.name}, {"parameters", each.parameters}}));
  // A failed write costs only a warning, and the next event writes the full list again.
  files::TryWrite(files::Join(Folders::Data(), "device/mobile-analytics.json"), list.Dump(2));
}

// The next logged event may move the list's elements, so don't hold on to references to them.
const std::vector<MessagingSdk::LoggedEvent>& MessagingSdk::LoggedEvents() {
  return TheAnalytics().logged;
}

}  // namespace platform
