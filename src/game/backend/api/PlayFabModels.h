#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "game/Game.h"
#include "platform/http/HttpMessage.h"

namespace quillmoor {

/// The backend's error codes that the game tells apart. Any other number may arrive too.
enum class PlayFabErrorCode {
  ConnectionError = 2,
  InvalidParams = 1000,
  AccountNotFound = 1001,
  AccountBanned = 1002,
  InvalidUsernameOrPassword = 1003,
  InvalidTitleId = 1004,
  InvalidFacebookToken = 1013,
  UnknownError = 1039,
  NotAuthenticated = 1074,
  NotAuthorized = 1089,
  InvalidPublisherId = 1126,
  FacebookApiError = 1143,
  NotAuthorizedByTitle = 1191,
  InvalidIdentityProviderId = 1263,
  NoSharedSecretKeyConfigured = 1292,
  PlayerSecretAlreadyConfigured = 1294,
  InvalidSharedSecretKey = 1296,
  InvalidSignatureTime = 1324,
};

/// Why a call failed.
struct PlayFabError {
  /// The title's secret is at fault, which no retry can mend.
  bool IsSharedSecretError() const {
    return Error == PlayFabErrorCode::NoSharedSecretKeyConfigured ||
           Error == PlayFabErrorCode::InvalidSharedSecretKey;
  }

  PlayFabErrorCode Error = PlayFabErrorCode::UnknownError;
  std::string ErrorMessage;
  std::any CustomData;
};

/// The answer to a call.
struct PlayFabResult {
  Json Data;  ///< Always an object, with the backend's field names.
  std::any CustomData;
};

/// What a call carries besides its request.
struct PlayFabRequestAdditionalParams {
  std::any customData;                           ///< Handed back in the result or the error.
  std::optional<platform::HttpHeaders> headers;  ///< Sent in place of the default headers.
};

using PlayFabResultHandler = Action<const PlayFabResult&>;
using PlayFabErrorHandler = Action<const PlayFabError&>;

}  // namespace quillmoor
