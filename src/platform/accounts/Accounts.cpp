#include "platform/accounts/AppleSignIn.h"
#include "platform/accounts/ConsentPlatform.h"
#include "platform/accounts/SocialNetwork.h"

namespace platform {
namespace {

/// One registered implementation and its instance.
template <class Interface>
struct Slot {
  static Slot& Get() {
    static Slot slot;
    return slot;
  }
  typename Interface::Factory factory;
  std::shared_ptr<Interface> instance;
};

template <class Interface>
std::shared_ptr<Interface> InstanceOf() {
  Slot<Interface>& slot = Slot<Interface>::Get();
  if (!slot.instance && slot.factory) slot.instance = slot.factory();
  return slot.instance;
}

}  // namespace

std::shared_ptr<SocialNetwork> SocialNetwork::Instance() { return InstanceOf<SocialNetwork>(); }
bool SocialNetwork::Register(Factory factory) {
  Slot<SocialNetwork>::Get().factory = std::move(factory);
  return true;
}
void SocialNetwork::Reset() { Slot<SocialNetwork>::Get().instance.reset(); }

std::shared_ptr<AppleSignIn> AppleSignIn::Instance() { return InstanceOf<AppleSignIn>(); }
bool AppleSignIn::Register(Factory factory) {
  Slot<AppleSignIn>::Get().factory = std::move(factory);
  return true;
}
void AppleSignIn::Reset() { Slot<AppleSignIn>::Get().instance.reset(); }

std::shared_ptr<ConsentPlatform> ConsentPlatform::Instance() {
  return InstanceOf<ConsentPlatform>();
}
bool ConsentPlatform::Register(Factory factory) {
  Slot<ConsentPlatform>::Get().factory = std::move(factory);
  return true;
}
void ConsentPlatform::Reset() { Slot<ConsentPlatform>::Get().instance.reset(); }

}  // namespace platform
