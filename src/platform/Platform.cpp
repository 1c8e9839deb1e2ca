#include "platform/Platform.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "platform/ads/AdNetwork.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"
#include "platform/http/Http.h"
#include "platform/messaging/LocalNotifications.h"
#include "platform/messaging/PushMessaging.h"
#include "platform/storage/Preferences.h"
#include "platform/support/SupportDesk.h"

namespace platform {
namespace {

std::mutex postedMutex;
std::int64_t frame = 0;
/// By the frame they are due in; equal keys keep their posting order.
std::multimap<std::int64_t, std::function<void()>> posted;

std::function<void()> TakeDueAction() {
  const std::scoped_lock lock(postedMutex);
  if (posted.empty() || posted.begin()->first > frame) return {};
  return std::move(posted.extract(posted.begin()).mapped());
}

const engine::FrameSystem kDeliveries(engine::Phase::Io, "platform", &Platform::Update);
const engine::FrameSystem kLastSave(engine::Phase::Shutdown, "preferences",
                                    [] { Preferences::Save(); });

}  // namespace

void Platform::Post(std::function<void()> action, int frames) {
  if (!action) return;
  const std::scoped_lock lock(postedMutex);
  posted.emplace(frame + std::max(frames, 1), std::move(action));
}

void Platform::Update() {
  {
    const std::scoped_lock lock(postedMutex);
    ++frame;
  }
  Http::Update();
  while (const std::function<void()> action = TakeDueAction()) engine::Guarded("Platform", action);
}

void Platform::Reset() {
  Preferences::Unload();
  Http::Reset();
  NativeBridge::Reset();
  AddressOpener::Reset();
  Device::Reset();
  SupportDesk::Reset();
  LocalNotifications::Reset();
  PushMessaging::Reset();
  // A network keeps what it has loaded; a fresh device starts with none.
  AdNetwork::Reset();
  AdQualityPlugin::Reset();

  decltype(posted) dropped;  // Destroyed after the lock is released, since a destructor may post.
  const std::scoped_lock lock(postedMutex);
  dropped.swap(posted);
}

}  // namespace platform
