#pragma once

#include <optional>

#include "game/backend/login/ExternalAuth.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace platform {
class SocialNetwork;
struct SocialAccessToken;
struct SocialLoginResult;
}  // namespace platform

namespace quillmoor {

struct FacebookServiceSaveData;

/// The social-network login's prize and prompt.
class FacebookServiceConfig : public Asset {
  ENGINE_TYPE(FacebookServiceConfig, Asset)

 public:
  Shared<RewardData> rewardForLoggingIntoFacebookForFirstTime;
  Shared<PopupInfoConfig> facebookLogInPopupInfoConfig;
  int daysBeforeFacebookLogInPopupPrompt = 3;
};

/// The game's one way to the social network: it logs the player in and out, keeps the token,
/// follows the privacy choice, and now and then invites the player to log in.
class FacebookService : public Object, public IFacebookWrapper, public IPopupProvider {
 public:
  static constexpr char CONFIG_ADDRESS[] =
      "Assets/Data/Quillmoor/FacebookService/FacebookServiceConfig.asset";

  FacebookService(Shared<MemoryCard> memoryCard, Shared<PopupService> popupService,
                  Shared<TimeService> timeService, Shared<FacebookServiceConfig> config);
  ~FacebookService() override;

  bool IsLoggedIn() const override;
  /// Empty when no token is held.
  std::string GetAccessToken() const override;
  DateTime GetAccessTokenExpirationTime() const override;
  std::string GetCurrentUserId() const override;
  void LogOut(bool isPlayerActivatedLogOut) override;
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  void LogIn(bool isPlayerActivatedLogIn);
  bool IsInitialized() const;
  Shared<FacebookServiceConfig> GetFacebookServiceConfig() const { return _config; }
  bool ShouldShowFacebookLogInPopup() const;
  /// 0 before any level is won.
  int GetHighestLevelCompleted() const;
  /// The save synchroniser's word that the save followed a login that the player started.
  void MemoryCardSynchronized() { OnNivoraFBLogInComplete(); }
  void OnCCPAStatusUpdated(bool status);
  bool IsATTDenied() const { return false; }
  Shared<FacebookServiceSaveData> SaveData() const;

  bool wasPlayerActivatedLogIn = false;

  Event<> OnNivoraFBInitializationSuccess;
  Event<> OnNivoraFBInitializationFailure;
  Event<> OnNivoraFBLogInStarted;
  Event<const std::string& /*accessToken*/> OnNivoraFBLogInSuccess;
  Event<> OnNivoraFBLogInComplete;
  Event<> OnNivoraFBLogInFailure;
  Event<> OnNivoraFBLogout;
  Event<bool /*coversTheGame*/> OnNivoraFBRenderingOverApplication;

 private:
  void OnFacebookInitializationComplete();
  void OnLogInResult(const platform::SocialLoginResult& result);
  void OnRefreshResult(const platform::SocialLoginResult& result);
  void FacebookLoginSuccessful(const std::optional<platform::SocialAccessToken>& accessToken);
  void SendConnectionEvent(int change) const;

  std::shared_ptr<platform::SocialNetwork> _sdk;
  Shared<MemoryCard> _memoryCard;
  Shared<PopupService> _popupService;
  Shared<TimeService> _timeService;
  Shared<FacebookServiceConfig> _config;
  std::unique_ptr<platform::SocialAccessToken> _accessToken;
  std::string _facebookId;
  std::string _facebookName;
};

}  // namespace quillmoor
