/*
 * Tracks which accounts are signed in and answers the cloud save's questions through the
 * IMemorySystemController overrides. Two pairs of social flags are held apart:
 * IsSocialServiceLoggedIn reads one pair by itself, while the dependency queries join the other
 * pair with the backend's flag. Facebook and Apple each have their own login, logout and
 * backend-login handlers, next to a shared success and failure pair for the backend. The handlers,
 * flags and pending actions are private; callers work with the queries, the events and the memory
 * handler.
 */
#pragma once

#include <map>

#include "game/save/cloud/MemorySystemHandler.h"

namespace quillmoor {

class AbstractSignInWithAppleService;
class FacebookService;
class PlayFabAuthenticator;
struct PlayFabResult;
struct PlayFabError;

/// Which social accounts the backend is logged in with. Bits.
enum class RemoteLoginStatus { NotLoggedIn = 0, Facebook = 1, Apple = 2 };

/// Follows the three logins that the cloud save depends on: the backend's, the social network's and
/// Apple's. With the backend and a social login both present it logs the backend in with that
/// account and, for a login the player started, synchronises the save with its cloud copy.
class SocialService : public Object, public IMemorySystemController {
 public:
  static constexpr char FB_REQUEST_MEM_CARD[] = "fbRequestMemCard";
  static constexpr char SIWA_REQUEST_MEM_CARD[] = "siwaRequestMemCard";

  /// Any of the services but the save and the backend may be missing.
  static Shared<SocialService> Create(
      Shared<PlayFabRequestService> playFabRequestService, Shared<FacebookService> facebookService,
      Shared<MemoryCard> memoryCard, Shared<TimeService> timeService,
      Shared<AbstractSignInWithAppleService> signInWithAppleService);
  /// Use `Create`.
  SocialService() = default;
  ~SocialService() override;

  // Looks at the social flags alone: with _loggedInWithFacebook set and the backend's flag clear
  // it is true, although both dependency queries are false.
  bool IsSocialServiceLoggedIn() const {
    return _loggedInWithFacebook || _loggedInWithSignInWithApple;
  }
  // Both accounts together make 1 + 2 = 3, a value with no enumerator of its own, so test the bits
  // instead of comparing whole values.
  RemoteLoginStatus GetRemoteLoginStatus() const;
  bool IsPlayfabSignedIn() const { return _hasPlayFabServiceLogIn; }
  // The backend and one social login are enough. Backend and Apple without Facebook give true;
  // Facebook and Apple without the backend give false.
  bool HaveAllDependenciesLoggedIn() const {
    return IsFacebookTheDependencyLoggedIn() || IsSignInWithAppleTheDependencyLoggedIn();
  }
  // Reads _hasFacebookServiceLogin and not _loggedInWithFacebook, so it can differ from
  // IsSocialServiceLoggedIn.
  bool IsFacebookTheDependencyLoggedIn() const {
    return _hasPlayFabServiceLogIn && _hasFacebookServiceLogin;
  }
  bool IsSignInWithAppleTheDependencyLoggedIn() const {
    return _hasPlayFabServiceLogIn && _hasSignInWithAppleLogin;
  }
  void OnApplicationPause(bool paused);

  Shared<IMemorySystem> CreateNewMemory() override;
  bool ShouldCheckDeviceUidOnly() override;
  Shared<MemorySystemCollisionResolver> GetCollisionResolver(
      Shared<IMemorySystem> onlineMemorySystem, Shared<IMemorySystem> localMemorySystem) override;
  std::string GetRemoteMemoryLocation() override;
  // Takes references, so both records must exist before the call.
  bool AreMemoryCardsOutOfSync(const IMemorySystem& a, const IMemorySystem& b,
                               bool deviceUIDOnlyCheck) override;

  Event<> OnSocialServiceLoggedInSuccess;
  Event<> OnSocialServiceLoggedInFailure;
  Event<> OnSocialServiceSendMemoryCardToServerSuccess;
  Event<> OnSocialServiceSendMemoryCardToServerFailure;
  Event<> OnSocialServiceMemoryCardUpdateOccured;

  std::string entityType;
  std::string entityId;
  Shared<MemorySystemHandler<MemoryCard>> memorySystemHandler;

 private:
  void Init();
  void LoginIfAllDependenciesLoggedIn();
  void OnPlayFabLoginSuccess(const PlayFabResult& result);
  void OnPlayFabLoginFailure(const PlayFabError& error);
  void OnEntityUpdate(const PlayFabResult& result);
  static bool CarriesAccount(const PlayFabResult& result, const char* kind);
  void OnFacebookBackendLogin(const PlayFabResult& result);
  void OnAppleBackendLogin(const PlayFabResult& result);
  void OnFacebookLogin(const std::string& accessToken);
  void OnFacebookLogout();
  void OnAppleLogin();
  void OnAppleLogout();
  void StopFollowingBackendLogin();
  void OnRetrieveOnlineMemoryException(const std::exception_ptr& error, const std::string& json,
                                       const std::string& flow);
  void OnSendOnlineMemoryException(const std::exception_ptr& error, const std::string& json);
  void OnNoMemorySynchronizationIssues();
  void OnMemorySynchronized();
  bool HasPendingAction(const char* key) const;
  void StartFacebookLoginFlow();
  void StartAppleLoginFlow();

  Shared<PlayFabRequestService> _playFabRequestService;
  Shared<PlayFabAuthenticator> _authenticator;
  Shared<FacebookService> _facebookService;
  Shared<AbstractSignInWithAppleService> _signInWithAppleService;
  Shared<MemoryCard> _memoryCard;
  Shared<TimeService> _timeService;
  // While this is false both dependency queries are false, whatever the social flags hold.
  bool _hasPlayFabServiceLogIn = false;
  bool _hasFacebookServiceLogin = false;
  bool _hasSignInWithAppleLogin = false;
  // This flag and the next one serve IsSocialServiceLoggedIn; setting them leaves the dependency
  // queries unchanged.
  bool _loggedInWithFacebook = false;
  bool _loggedInWithSignInWithApple = false;
  bool _isPlayerActivatedFacebookLogIn = false;
  bool _isPlayerActivatedSignInWithAppleLogIn = false;
  // A const method such as HasPendingAction cannot use operator[] here, because that adds a false
  // entry for a missing key.
  std::map<std::string, bool> _socialServiceActions;
};

}  // namespace quillmoor
