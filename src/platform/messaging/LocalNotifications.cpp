#include "platform/messaging/LocalNotifications.h"

#include "engine/json/Json.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace platform {
namespace {

struct State {
  std::vector<LocalNotifications::Channel> channels;
  std::vector<LocalNotifications::Notification> pending;
  bool initialized = false;
};

State& The() {
  static State state;
  return state;
}

void Keep() {
  engine::Json list = engine::Json::Array();
  for (const auto& each : The().pending) {
    list.Push(engine::Json::Object({{"title", each.title},
                                    {"body", each.body},
                                    {"group", each.group},
                                    {"deliveryTime", each.deliveryTime.ToString("O")}}));
  }
  files::TryWrite(files::Join(Folders::Data(), "device/notifications.json"), list.Dump(2));
}

}  // namespace

void LocalNotifications::Initialize(std::vector<Channel> channels) {
  The().channels = std::move(channels);
  Platform::Post([] { The().initialized = true; });
}

bool LocalNotifications::Initialized() { return The().initialized; }
const std::vector<LocalNotifications::Channel>& LocalNotifications::Channels() {
  return The().channels;
}

void LocalNotifications::Schedule(Notification notification) {
  // The phone reads a time in its own zone: a UTC one is converted, and one without a zone is a
  // wall-clock reading (as the gifts' windows are), so each is kept and written with its offset.
  auto& when = notification.deliveryTime;
  when = when.Kind() == engine::DateTimeKind::Utc ? when.ToLocalTime()
                                                  : when.WithKind(engine::DateTimeKind::Local);
  // A time that is due now is shown at once; the callers' clocks may differ by a few seconds.
  const auto grace = engine::TimeSpan::FromMinutes(1);
  if (notification.deliveryTime < engine::DateTime::Now() - grace) return;
  The().pending.push_back(std::move(notification));
  Keep();
}

const std::vector<LocalNotifications::Notification>& LocalNotifications::Pending() {
  return The().pending;
}

void LocalNotifications::CancelAllPending() {
  The().pending.clear();
  Keep();
}

void LocalNotifications::DismissAllDisplayed() {}

void LocalNotifications::Reset() { The() = State(); }

}  // namespace platform
