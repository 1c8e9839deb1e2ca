#include "game/services/tracking/InitActionAdjust.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "platform/attribution/Attribution.h"
#include "platform/device/NativeBridge.h"
#include "sdk/marro/MarroService.h"

namespace quillmoor {

namespace {

/// The phone's secure settings, which hold the device's Android id.
constexpr char kSecureSettings[] = "android.provider.Settings$Secure";

}  // namespace

ENGINE_DESCRIBE(InitActionAdjust) { type.FullName("Pelvar.Quillmoor.Init.InitActionAdjust"); }

std::string InitActionAdjust::googleApplicationCode() {
  return Settings::GetString("attribution.googleApplicationCode", "4817");
}

std::string InitActionAdjust::appleApplicationCode() {
  return Settings::GetString("attribution.appleApplicationCode", "4818");
}

Routine InitActionAdjust::Perform() {
  // Before the age gate has been answered, the age gate starts it instead.
  const auto card = Service::Get<MemoryCard>();
  if (card && card->user && card->user->IsMinimumCOPPAAge()) InitializeAdjust();
  OnComplete();
  co_await NextFrame();
}

void InitActionAdjust::InitializeAdjust() {
  const std::string marro = sdk::marro::MarroService::Service()->GetIdentifier().value_or("");
  std::string androidId, applicationCode;
  if (platform::NativeBridge::HasClass(kSecureSettings)) {
    try {
      androidId = platform::NativeBridge::CallStatic(kSecureSettings, "getString", {"android_id"})
                      .StringOr();
    } catch (const platform::NativeError& error) {
      Log::Warning("The device's Android id is unknown: {}", error.what());
    }
    applicationCode = googleApplicationCode();
  }
  platform::Attribution::AddSessionCallbackParameter("qv_android_id", androidId);
  platform::Attribution::AddSessionCallbackParameter("application_cd", applicationCode);
  platform::Attribution::AddSessionCallbackParameter("marro", marro);
  platform::Attribution::Start();
}

}  // namespace quillmoor
