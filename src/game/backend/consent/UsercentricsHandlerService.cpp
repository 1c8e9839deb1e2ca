/*
 * Obtains the player's privacy consent and passes it to ad mediation and analytics. Start waits
 * until the player's age is known, then initializes the consent platform, whose status arrives in
 * OnReady. From that status and the age, OnReady clears the session, applies the consents already
 * held, denies everything or shows the banner. Banner answers come back through
 * OnUserConsentUserResponse, which stores the result, informs mediation and sends analytics.
 */
#include "game/backend/consent/UsercentricsHandlerService.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "platform/accounts/ConsentPlatform.h"
#include "platform/ads/AdMediation.h"
#include "platform/storage/Preferences.h"
#include "sdk/analytics/EngineAnalyticsService.h"

namespace quillmoor {
namespace {

namespace event = qv::analytics::event;
using platform::Preferences;

constexpr float kAgeRetrySeconds = 1;

// Gives -1 while no card or user is loaded. CheckInit waits on that value, and the age checks
// below treat it as too young.
int StoredAge() {
  const auto card = Service::Get<MemoryCard>();
  return card && card->user ? card->user->GetAge() : -1;
}

std::string ExpectedPublishedApp() {
  return Settings::GetString("consent.publishedAppId", "quillmoor-consent");
}

const char* InteractionName(platform::ConsentInteraction interaction) {
  constexpr const char* kNames[] = {"AcceptAll", "DenyAll", "Granular", "NoInteraction"};
  // The names are indexed by the enum's number, so their order must match ConsentInteraction and
  // its values must stay within 0 to 3.
  return kNames[int(interaction)];
}

void SendItemAction(const char* reason) {
  if (const auto analytics = sdk::analytics::EngineAnalyticsService::Service())
    analytics->ItemActionEventBuilder(event::Action::Update).ReasonForBonus(reason).Send();
}

}  // namespace

ENGINE_DESCRIBE(UsercentricsHandlerService) {
  ENGINE_METHODS(ShowFirstConsentLayerPopup, ShowSecondLayer, TryShowFirstLayer);
}

platform::ConsentBannerSettings UsercentricsBannerBuilder::Build() {
  return {.disableSystemBackButton = true,
          .statusBarColor = "#FFFFFF",
          .windowFullscreen = true,
          .firstLayerCentered = true,
          .firstLayerHeaderImage = Settings::GetString(
              "consent.gameLogo", "https://static.quillmoor.test/images/quillmoor-logo.png"),
          .secondLayerHideCloseButton = true,
          .variantName = ""};
}

bool CcpaValidator::IsValidCoppaUser() { return StoredAge() > 12; }

void UsercentricsHandlerService::Start() {
  // The exchange sets the flag and returns its old value, so a second call does not start another
  // wait.
  if (std::exchange(_started, true)) return;
  StartRoutine(CheckInit());
}

Routine UsercentricsHandlerService::CheckInit() {
  while (StoredAge() < 0) co_await Seconds(kAgeRetrySeconds);
  Init();
}

void UsercentricsHandlerService::Init() {
  _usercentrics = platform::ConsentPlatform::Instance();
  if (!_usercentrics) return;
  if (!_instance) _instance = Ref<UsercentricsHandlerService>(this);
  _usercentrics->Initialize(
      Bind(this, &UsercentricsHandlerService::OnReady),
      [](const std::string& message) { Log::Info("Consent platform: {}", message); });
}

void UsercentricsHandlerService::SetShouldCollectConsent(bool value) {
  _shouldCollectConsent = value;
  OnShouldUserConsentChanged(value);
}

bool UsercentricsHandlerService::IsInRegion() const {
  // Only the first published app is compared. Before OnReady the list is empty and the result is
  // false; the test also guards front(), which is undefined on an empty list.
  return !_publishedApps.empty() && _publishedApps.front() == ExpectedPublishedApp();
}

void UsercentricsHandlerService::OnReady(const platform::ConsentStatus& status) {
  SetShouldCollectConsent(status.shouldCollectConsent);
  _publishedApps = status.publishedApps;
  const int age = StoredAge();
  // Until the first-session mark is set, a player outside the region has the session cleared and
  // sees no banner. The mark is written only when clearing succeeds, so a failure is tried again
  // at the next OnReady.
  if (Preferences::GetInt(CMP_FIRST_SESSION, 0) == 0 && !IsInRegion()) {
    _usercentrics->ClearUserSession(
        [](const platform::ConsentStatus& cleared) {
          Preferences::SetInt(CMP_FIRST_SESSION, 1);
          ApplyCmpConsents(cleared.consents);
        },
        [](const std::string& message) { Log::Info("Consent platform: {}", message); });
    return;
  }
  // The child limit includes 12: age 12 gives "True" and 13 gives "False".
  platform::AdMediation::SetSegment({{"isChild", age > 12 ? "False" : "True"}});
  if (!status.shouldCollectConsent) return ApplyCmpConsents(status.consents);
  // When consent is due, a player of 15 is denied without being asked and one of 16 sees the
  // banner. ShouldShowCMPLayer uses the same limit, so the two must change together.
  if (age <= 15) return DenyAll();
  _usercentrics->ShowFirstLayer(UsercentricsBannerBuilder::Build(),
                                Bind(this, &UsercentricsHandlerService::OnUserConsentUserResponse));
}

// Forwards the one template that concerns mediation. If it is not in the list, mediation keeps its
// earlier setting.
void UsercentricsHandlerService::ApplyCmpConsents(const std::vector<platform::Consent>& consents) {
  for (const platform::Consent& consent : consents) {
    if (consent.templateId == CONSENTS_IRONSOURCE)
      platform::AdMediation::SetConsent(consent.status);
  }
}

void UsercentricsHandlerService::DenyAll() {
  if (_usercentrics) _usercentrics->DenyAllForUser();
  // Mediation is told even when there is no consent platform.
  platform::AdMediation::SetConsent(false);
  Log::Info("Consent platform: everything denied");
}

bool UsercentricsHandlerService::ShouldShowCMPLayer() const {
  return _usercentrics && _usercentrics->IsInitialized() && IsInRegion() && StoredAge() > 15;
}

void UsercentricsHandlerService::ShowFirstConsentLayerPopup() {
  if (!ShouldShowCMPLayer()) return;
  _usercentrics->ShowFirstLayer(UsercentricsBannerBuilder::Build(),
                                Bind(this, &UsercentricsHandlerService::OnUserConsentUserResponse));
}

void UsercentricsHandlerService::ShowSecondLayer() {
  if (!ShouldShowCMPLayer()) return;
  _usercentrics->ShowSecondLayer(
      UsercentricsBannerBuilder::Build(),
      Bind(this, &UsercentricsHandlerService::OnUserConsentUserResponse));
}

void UsercentricsHandlerService::TryShowFirstLayer() {
  // Adds the condition that consent is still due; ShowFirstConsentLayerPopup alone can show the
  // banner again after an answer.
  if (ShouldShowCMPLayer() && _shouldCollectConsent) ShowFirstConsentLayerPopup();
}

void UsercentricsHandlerService::OnUserConsentUserResponse(
    const platform::ConsentResponse& response) {
  Log::Info("Consent platform: {}", InteractionName(response.interaction));
  for (const platform::Consent& consent : response.consents) {
    Log::Info("  {} {} {} {} {} essential {}", consent.dataProcessor, consent.type, consent.status,
              consent.version, consent.templateId, consent.isEssential);
  }
  // Only accepting everything counts as allowed. A granular answer is stored as denied, whatever
  // was ticked; the single consents are just logged.
  SetCMPAllowance(response.interaction == platform::ConsentInteraction::AcceptAll);
  SendAnalytics();
}

void UsercentricsHandlerService::SetCMPAllowance(bool isAllowed) {
  Preferences::SetInt(UsercentricConstants::UserConsentsSet, isAllowed ? 1 : 0);
  platform::AdMediation::SetConsent(isAllowed);
  SendItemAction(isAllowed ? "CMP Accepted" : "CMP Denied");
}

void UsercentricsHandlerService::SendAnalytics() {
  if (!_usercentrics) return;
  const std::string controller = _usercentrics->GetControllerId();
  // The controller id is copied into the callback, which may run after this method has returned.
  _usercentrics->GetTCFData([controller](const std::string& tcString) {
    if (const auto analytics = sdk::analytics::EngineAnalyticsService::Service()) {
      analytics
          ->ConsentManagementEventBuilder(event::ConsentManagementPlatform(0), controller, tcString)
          .Send();
    }
  });
}

void UsercentricsHandlerService::OnUserCentricsInitialized() {
  TryShowFirstLayer();
  // Read before SetCMPAllowance overwrites it: with nothing stored the value is -1, the preference
  // becomes 0, and the test below still uses -1.
  const int value = Preferences::GetInt(UsercentricConstants::UserConsentsSet, -1);
  SetCMPAllowance(value == 1);
  if (value != 1) RestorePrevSession();
}

// Logs the stored controller id and changes no consent.
void UsercentricsHandlerService::RestorePrevSession() {
  Log::Info("Consent platform: the earlier controller was \"{}\"",
            Preferences::GetString(UsercentricConstants::ControllerId));
}

}  // namespace quillmoor
