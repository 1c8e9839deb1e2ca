#pragma once

#include "game/Game.h"

namespace platform {
class ConsentPlatform;
struct Consent;
struct ConsentBannerSettings;
struct ConsentResponse;
struct ConsentStatus;
}  // namespace platform

namespace quillmoor {

/// The keys that the consent handler keeps in the preferences.
struct UsercentricConstants {
  static constexpr char UserConsentsSet[] = "UserConsentsSetted";
  static constexpr char ControllerId[] = "controllerId";
  static constexpr char CMPWasRequiredAlmostOneTime[] = "cmpWasRequired";

  /// The values of `UserConsentsSet`.
  enum class UsercentricsUserInteraction { NoActionRecorded = -1, DenyAll = 0, AcceptAll = 1 };
};

/// How the consent layers look.
class UsercentricsBannerBuilder {
 public:
  static platform::ConsentBannerSettings Build();
};

/// Nothing in the game asks it.
class CcpaValidator {
 public:
  static bool IsValidCoppaUser();
};

/// Starts the consent platform once the player's age is known, shows its first layer where consent
/// must be collected, lets the settings open the second, and passes the answers on to the
/// ad-mediation network, analytics and the preferences.
class UsercentricsHandlerService : public Component {
  ENGINE_TYPE(UsercentricsHandlerService, Component)

 public:
  static constexpr char CONSENTS_IRONSOURCE[] = "9dchbL797";
  static constexpr char CMP_FIRST_SESSION[] = "cmpFirstSession";

  /// The handler once it has started the platform; none before.
  static Ref<UsercentricsHandlerService> Instance() { return _instance; }

  bool ShouldShowCMPLayer() const;
  void ShowFirstConsentLayerPopup();
  void ShowSecondLayer();
  void TryShowFirstLayer();
  void DenyAll();
  void OnUserCentricsInitialized();
  static void SetCMPAllowance(bool isAllowed);
  void RestorePrevSession();
  static void ApplyCmpConsents(const std::vector<platform::Consent>& consents);
  void SendAnalytics();
  bool IsATTDenied() const { return false; }
  bool ShouldCollectConsent() const { return _shouldCollectConsent; }
  void SetShouldCollectConsent(bool value);
  bool IsReadyToShowCMP() const { return _isAgeSet; }

  Event<bool> OnShouldUserConsentChanged;

 protected:
  void Start() override;
  void OnDestroy() override { OnShouldUserConsentChanged.Clear(); }

 private:
  Routine CheckInit();
  void Init();
  void OnReady(const platform::ConsentStatus& status);
  bool IsInRegion() const;
  void OnUserConsentUserResponse(const platform::ConsentResponse& response);

  static inline Ref<UsercentricsHandlerService> _instance;

  std::shared_ptr<platform::ConsentPlatform> _usercentrics;
  std::vector<std::string> _publishedApps;
  bool _shouldCollectConsent = false;
  bool _isAgeSet = false;
  bool _isAttSet = false;
  bool _started = false;
};

}  // namespace quillmoor
