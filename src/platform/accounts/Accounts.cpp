/*
 * Gives three plug-in interfaces their static access functions by forwarding to PluginSlot. Each
 * interface type has a slot of its own, so registering or resetting one leaves the others alone.
 */
#include "platform/PluginSlot.h"
#include "platform/accounts/AppleSignIn.h"
#include "platform/accounts/ConsentPlatform.h"
#include "platform/accounts/SocialNetwork.h"

namespace platform {

using detail::PluginSlot;

std::shared_ptr<SocialNetwork> SocialNetwork::Instance() {
  return PluginSlot<SocialNetwork>::Instance();
}
bool SocialNetwork::Register(Factory factory) {
  // Replaces the factory only; an instance already made stays in use until Reset.
  return PluginSlot<SocialNetwork>::Register(std::move(factory));
}
void SocialNetwork::Reset() { PluginSlot<SocialNetwork>::Reset(); }

std::shared_ptr<AppleSignIn> AppleSignIn::Instance() { return PluginSlot<AppleSignIn>::Instance(); }
bool AppleSignIn::Register(Factory factory) {
  return PluginSlot<AppleSignIn>::Register(std::move(factory));
}
void AppleSignIn::Reset() { PluginSlot<AppleSignIn>::Reset(); }

std::shared_ptr<ConsentPlatform> ConsentPlatform::Instance() {
  return PluginSlot<ConsentPlatform>::Instance();
}
bool ConsentPlatform::Register(Factory factory) {
  return PluginSlot<ConsentPlatform>::Register(std::move(factory));
}
// The factory stays, so the next Instance call makes a new object.
void ConsentPlatform::Reset() { PluginSlot<ConsentPlatform>::Reset(); }

}  // namespace platform
