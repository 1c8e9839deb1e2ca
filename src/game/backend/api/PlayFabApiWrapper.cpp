/*
 * Sends one backend operation as a JSON POST and sorts the answer into a result or an error. The
 * session ticket is shared through PlayFabApiWrapper: a successful answer that carries one stores
 * it, and operations that need a session send it along, so a login has to be answered before they
 * are called.
 */
#include "game/backend/api/PlayFabApiWrapper.h"

#include "engine/system/Settings.h"
#include "platform/http/Http.h"

namespace quillmoor {
namespace {

constexpr double kTimeoutSeconds = 30;

PlayFabError ReadError(const platform::HttpResponse& response, const Json& body) {
  if (response.IsNetworkError()) return {PlayFabErrorCode::ConnectionError, response.error, {}};
  // An answer that is not JSON, or has no code, becomes UnknownError.
  const int code = body["errorCode"].IntOr(static_cast<int>(PlayFabErrorCode::UnknownError));
  return {
      static_cast<PlayFabErrorCode>(code), body["errorMessage"].StringOr("Unreadable answer"), {}};
}

}  // namespace

void PlayFabOperation::operator()(const Json& request, PlayFabResultHandler onResult,
                                  PlayFabErrorHandler onError,
                                  const PlayFabRequestAdditionalParams& otherParams) const {
  // Thrown before anything is sent, so neither handler runs and the caller has to catch it.
  if (needsSession && PlayFabApiWrapper::_sessionTicket.empty()) {
    throw std::logic_error("Must be logged in to call this method");
  }
  platform::HttpRequest http;
  http.method = "POST";
  http.url = fmt::format(
      "{}/{}", Settings::GetString("backend.host", "https://backend.quillmoor.test"), path);
  http.headers = PlayFabApiWrapper::GetHeaders(otherParams);
  http.headers.Set("Content-Type", "application/json");
  if (needsSession) http.headers.Set("X-Authorization", PlayFabApiWrapper::_sessionTicket);
  http.body = request.Dump();
  http.timeoutSeconds = kTimeoutSeconds;

  platform::Http::Send(std::move(http), [onResult, onError, customData = otherParams.customData](
                                            const platform::HttpResponse& response) {
    const Json body = Json::TryParse(response.body).value_or(Json());
    // A success status alone is not enough: without a data object the answer is treated as an
    // error.
    if (response.IsSuccess() && body["data"].IsObject()) {
      const Json& ticket = body["data"]["SessionTicket"];
      // Stored before onResult runs, so that handler can already make calls that need the session.
      if (ticket.IsString()) PlayFabApiWrapper::_sessionTicket = ticket.AsString();
      if (onResult) onResult({body["data"], customData});
      return;
    }
    PlayFabError error = ReadError(response, body);
    error.CustomData = customData;
    if (onError) onError(error);
  });
}

}  // namespace quillmoor
