#include "engine/text/Strings.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "platform/accounts/AppleSignIn.h"
#include "platform/device/Device.h"

namespace quillmoor {

/// Creates the Apple sign-in service, on the devices that have it.
QUILLMOOR_START_UP_STEP(InitActionSignInWithApple, "InitActionEnvironmentManager",
                        "InitActionMemoryCard")

namespace {

constexpr float kCredentialWaitSeconds = 10;

/// Sign in with Apple came with the Apple phone system after version 12.
bool PlatformHasSignInWithApple() {
  const platform::DeviceProfile& device = platform::Device::Profile();
  const std::string major = device.osVersion.substr(0, device.osVersion.find('.'));
  return device.IsApple() && strings::TryParseInt(major).value_or(0) > 12;
}

}  // namespace

Routine InitActionSignInWithApple::Perform() {
  if (!PlatformHasSignInWithApple()) {
    OnComplete();
    co_return;
  }
  const auto service = MakeShared<SignInWithAppleService>(platform::AppleSignIn::Instance(),
                                                          Service::Get<MemoryCard>());
  Service::Set<AbstractSignInWithAppleService>(service);
  Service::Set<ISignInWithAppleService>(service);
  if (service->GetUserId().empty()) {
    OnComplete();
    co_return;
  }
  const auto answered = MakeShared<bool>(false);
  service->GetCredentialState(service->GetUserId(),
                              [answered](UserCredentialState) { *answered = true; });
  co_await WaitAtMost(kCredentialWaitSeconds, "the Apple credential state",
                      [answered] { return *answered; });
  OnComplete();
}

}  // namespace quillmoor
