/*
 * Builds the ads service and registers the one object under two types, AdsService and Ads. Two
 * routes lead to CreateAdsService: the start-up action and a hook the age gate can call; the first
 * to arrive creates the service and the other finds it there. The action then starts the
 * ad-quality SDK if the age allows, while the hook passes the tracking answer on.
 */
#include "game/services/ads/InitActionAdsService.h"
#include "engine/reflect/Describe.h"
#include "game/backend/sdk/QVAdQualitySdk.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/events/EventService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/ads/AdsService.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/tracking/AppTrackingTransparencyService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

ENGINE_DESCRIBE(InitActionAdsService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionAdsService");
}

Routine InitActionAdsService::Perform() {
  Log::Info("Debug: Initialize InitAdsService: new AdsService()");
  CreateAdsService();
  Log::Info("Debug: This executes previous to AdQuality Initialization");
  // The ad-quality SDK is for players of 16 or more; one who has not entered an age yet waits
  // for the next start.
  const auto card = Service::Get<MemoryCard>();
  // The card and its user are tested before the age is read, so absent save data skips the SDK and
  // the action still completes.
  if (card && card->user && card->user->IsMinimumCCPAAge()) {
    Log::Info("Debug: Initialize AdQuality");
    QVAdQualitySdk::Initialize(QVAdQualitySdk::AppKey());
  }
  OnComplete();
  co_return;
}

void InitActionAdsService::CreateAdsService() {
  // Makes repeated calls harmless: a second service would start with counters of its own and take
  // the first one's place.
  if (Service::Get<AdsService>()) return;
  const auto service = MakeShared<AdsService>();
  service->Init(Service::Get<MemoryCard>(), Service::Get<RewardService>(),
                Service::Get<TimeService>(), Service::Get<ZuraService>(),
                Service::Get<GameConfigService>(), Service::Get<EventService>(),
                Service::Get<AppTrackingTransparencyService>());
  // Registration follows Init, so whoever looks the service up gets one that already has its
  // collaborators.
  Service::Set<AdsService>(service);
  Service::Set<Ads>(service);
}

namespace {

void StartOnceAgeIsKnown(bool trackingEnabled) {
  InitActionAdsService::CreateAdsService();
  if (const auto ads = Service::Get<AdsService>()) ads->FinishAgeDependentInit(trackingEnabled);
}

// The comma expression stores the hook while statics are initialised and then yields true; the
// constant exists only to carry that assignment, hence the attribute against an unused-variable
// warning.
[[maybe_unused]] const bool kAnswersTheAgeGate =
    (Ads::startOnceAgeIsKnown = StartOnceAgeIsKnown, true);

}  // namespace

}  // namespace quillmoor
