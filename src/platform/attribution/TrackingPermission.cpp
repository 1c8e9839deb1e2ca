/*
 * Passes the plug-in's static calls on to one PluginSlot, so that fetching, registering and
 * resetting all act on the same slot.
 */
#include "platform/attribution/TrackingPermission.h"

#include "platform/PluginSlot.h"

namespace platform {

using detail::PluginSlot;

std::shared_ptr<TrackingPermission> TrackingPermission::Instance() {
  return PluginSlot<TrackingPermission>::Instance();
}
bool TrackingPermission::Register(Factory factory) {
  return PluginSlot<TrackingPermission>::Register(std::move(factory));
}
void TrackingPermission::Reset() { PluginSlot<TrackingPermission>::Reset(); }

}  // namespace platform
