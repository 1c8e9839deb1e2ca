#pragma once

#include <deque>
#include <map>

#include "game/backend/client/PlayFabAuthenticator.h"
#include "game/backend/client/PlayFabRequestLimitChecker.h"
#include "game/backend/client/PlayFabResponseCache.h"

namespace quillmoor {

/// The backend's clock.
struct GetTimeResult {
  DateTime Time;  ///< UTC
};

/// The outcome of reading one player-data key.
struct UserDataRead {
  bool failed = false;               ///< Nothing is known of the stored value: do not overwrite it.
  std::optional<std::string> value;  ///< None when the key holds nothing.
};

/// The game's requests to the backend. With invalid input nothing is sent, and only `onComplete`
/// runs, reporting failure.
class PlayFabRequestService : public Object {
 public:
  using UserData = std::map<std::string, std::string>;
  using ItemsCallback = Action<const Json& /*array, or null*/>;

  static constexpr float REQUEST_RETRY_DELAY = 0.5f;
  static constexpr int REQUEST_MAX_RETRIES = 3;

  PlayFabRequestService(Shared<PlayFabAuthenticator> authenticator,
                        Shared<PlayFabRequestLimitChecker> limitChecker,
                        Shared<PlayFabResponseCache> responseCache);
  /// As the game makes it: logging in with the identity kept on this device (made on the first
  /// start), a new account created encrypted, requests held to their limits, answers cached.
  static Shared<PlayFabRequestService> ForThisDevice(Shared<IFacebookWrapper> facebook,
                                                     Shared<ISignInWithAppleService> apple);

  /// Reads run one at a time, in the order they were asked for.
  void GetPlayFabUserData(const std::string& key, Action<const UserDataRead&> callback);
  void SetPlayFabUserData(const UserData& keysToUpdate, PlayFabHandlers handlers = {}) {
    UpdateUserData(keysToUpdate, {}, std::move(handlers));
  }
  void RemovePlayFabUserData(const std::vector<std::string>& keysToRemove,
                             PlayFabHandlers handlers = {}) {
    UpdateUserData({}, keysToRemove, std::move(handlers));
  }
  /// Keys that the limiter refuses are left out.
  void UpdateUserData(const UserData& keysToUpdate, const std::vector<std::string>& keysToRemove,
                      PlayFabHandlers handlers);

  void GetTime(Action<const GetTimeResult&> onSuccess, PlayFabErrorHandler onError = {},
               Action<RequestCompleteEventArgs> onComplete = {}, Action<> onErrorAction = {});
  void GetTreatmentAssignment(PlayFabHandlers handlers);
  void RequestPlayerProfile(PlayFabHandlers handlers);
  void GetPlayFabVyCatalogData(ItemsCallback callback);
  void GetPlayFabUserInventoryData(ItemsCallback callback);
  void ConsumePlayFabUserInventory(const std::string& itemInstanceId, int count,
                                   PlayFabHandlers handlers);
  void SendPlayerEvent(const std::string& eventName, const Json& body, PlayFabHandlers handlers);
  void SendPlayerStat(const std::map<std::string, int>& statistics, PlayFabHandlers handlers);
  void GetFriends(PlayFabHandlers handlers);
  void GetLeaderboard(const std::string& statisticName, int maxEntries, PlayFabHandlers handlers);
  void VerifyIAPReceiptGoogle(const std::string& receipt, const std::string& signature,
                              const std::string& currencyCode, std::optional<int> purchasePrice,
                              PlayFabHandlers handlers);
  void VerifyIAPReceiptIOS(const std::string& receipt, const std::string& currencyCode,
                           int purchasePrice, PlayFabHandlers handlers);
  void GetDownloadUrl(const std::string& path, PlayFabHandlers handlers,
                      PlayFabRequestAdditionalParams otherParams);

  Shared<PlayFabAuthenticator> playFabAuthenticator;
  Shared<PlayFabResponseCache> playFabResponseCache;
  std::optional<std::string> playerCountryCode;  ///< None until the first answer; may be empty.
  /// The downloadable events' windows that the backend serves, by asset name: {"start", "end"}.
  /// Null until it has answered, and when it serves none.
  Json eventWindows;
  /// When an answer brings `eventWindows` that differ from those before it.
  Event<> OnEventWindowsChanged;
  /// Asks the backend for `eventWindows` again, unless it is already being asked.
  void FetchEventWindows();

 private:
  void Send(PlayFabOperation operation, Json request, PlayFabHandlers handlers,
            Action<> inLieuOfRetry = {});
  void FinishRead(const Action<const UserDataRead&>& callback, const UserDataRead& read);
  void FetchCountryCode();
  void HandleLoginSuccess(const PlayFabResult& result);
  void HandleProfile(const PlayFabResult& result);
  void HandleProfileError(const PlayFabError& error);

  Shared<PlayFabRequestLimitChecker> _playFabRequestLimitChecker;
  std::deque<Shared<IPlayFabWebCallRetryable>> _getPlayFabUserDataRequests;
  int _fetchCountryCodeRetryCount = 0;
  bool _eventWindowsRequested = false;
  bool _eventWindowsPending = false;
};

}  // namespace quillmoor
