#pragma once

#include "game/backend/api/PlayFabModels.h"

namespace quillmoor {

/// One operation of the backend. The answer comes in a later frame.
struct PlayFabOperation {
  /// Throws when the operation needs a session and nobody has logged in yet.
  void operator()(const Json& request, PlayFabResultHandler onResult, PlayFabErrorHandler onError,
                  const PlayFabRequestAdditionalParams& otherParams = {}) const;

  std::string_view path;
  bool needsSession = true;
};

/// The backend's operations, and the headers and session that they share.
class PlayFabApiWrapper {
 public:
  static void ResetDefaultHeaders(platform::HttpHeaders headers) {
    _defaultAdditionalHeaders = std::move(headers);
  }
  static const platform::HttpHeaders& defaultAdditionalHeaders() {
    return _defaultAdditionalHeaders;
  }
  static const platform::HttpHeaders& GetHeaders(
      const PlayFabRequestAdditionalParams& otherParams) {
    return otherParams.headers ? *otherParams.headers : _defaultAdditionalHeaders;
  }

  static inline std::string titleId;

  static constexpr PlayFabOperation GetTitlePublicKey{"Client/GetTitlePublicKey", false};
  static constexpr PlayFabOperation LoginWithAndroidDeviceID{"Client/LoginWithAndroidDeviceID",
                                                             false};
  static constexpr PlayFabOperation LoginWithIOSDeviceID{"Client/LoginWithIOSDeviceID", false};
  static constexpr PlayFabOperation LoginWithCustomID{"Client/LoginWithCustomID", false};
  static constexpr PlayFabOperation LoginWithFacebook{"Client/LoginWithFacebook", false};
  static constexpr PlayFabOperation LoginWithApple{"Client/LoginWithApple", false};
  static constexpr PlayFabOperation LinkFacebookAccount{"Client/LinkFacebookAccount"};
  static constexpr PlayFabOperation LinkApple{"Client/LinkApple"};
  static constexpr PlayFabOperation UnlinkFacebook{"Client/UnlinkFacebookAccount"};
  static constexpr PlayFabOperation UnlinkApple{"Client/UnlinkApple"};
  static constexpr PlayFabOperation GetPlayerCombinedInfo{"Client/GetPlayerCombinedInfo"};
  static constexpr PlayFabOperation GetPlayerProfile{"Client/GetPlayerProfile"};
  static constexpr PlayFabOperation GetTime{"Client/GetTime"};
  static constexpr PlayFabOperation GetTitleData{"Client/GetTitleData"};
  static constexpr PlayFabOperation AndroidDevicePushNotificationRegistration{
      "Client/AndroidDevicePushNotificationRegistration"};
  static constexpr PlayFabOperation GetUserData{"Client/GetUserData"};
  static constexpr PlayFabOperation UpdateUserData{"Client/UpdateUserData"};
  static constexpr PlayFabOperation GetUserInventory{"Client/GetUserInventory"};
  static constexpr PlayFabOperation ConsumeItem{"Client/ConsumeItem"};
  static constexpr PlayFabOperation GetCatalogItems{"Client/GetCatalogItems"};
  static constexpr PlayFabOperation ValidateGooglePlayPurchase{"Client/ValidateGooglePlayPurchase"};
  static constexpr PlayFabOperation ValidateIOSReceipt{"Client/ValidateIOSReceipt"};
  static constexpr PlayFabOperation GetTreatmentAssignment{
      "Experimentation/GetTreatmentAssignment"};
  static constexpr PlayFabOperation WritePlayerEvent{"Client/WritePlayerEvent"};
  static constexpr PlayFabOperation UpdatePlayerStatistics{"Client/UpdatePlayerStatistics"};
  static constexpr PlayFabOperation GetFriendsList{"Client/GetFriendsList"};
  static constexpr PlayFabOperation GetFriendLeaderboard{"Client/GetFriendLeaderboard"};
  static constexpr PlayFabOperation GetContentDownloadUrl{"Client/GetContentDownloadUrl"};

 private:
  friend struct PlayFabOperation;

  static inline platform::HttpHeaders _defaultAdditionalHeaders;
  static inline std::string _sessionTicket;
};

}  // namespace quillmoor
