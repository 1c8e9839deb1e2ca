/*
 * Carries one backend call from Execute to its answer. Send issues it, and Succeed or Fail runs
 * the matching handler and then Complete. If the session has expired, the request hands itself to
 * the authenticator, and ExecuteAfterReauth either sends once more or runs the substitute action.
 */
#include "game/backend/api/PlayFabApiRequest.h"

#include <utility>

namespace quillmoor {

PlayFabApiRequest::PlayFabApiRequest(Ref<IPlayFabAuthenticator> authenticator,
                                     PlayFabOperation call, Json request, PlayFabHandlers handlers,
                                     Action<> inLieuOfRetry,
                                     PlayFabRequestAdditionalParams otherParams)
    : _authenticator(authenticator),
      _playFabApiCall(call),
      _request(std::move(request)),
      _handlers(std::move(handlers)),
      _inLieuOfRetry(std::move(inLieuOfRetry)),
      _otherParams(std::move(otherParams)) {}

void PlayFabApiRequest::ExecuteAfterReauth() {
  // With false, a second NotAuthenticated ends in Fail, so the request cannot circle between login
  // and retry.
  if (!_inLieuOfRetry) return Send(false);
  // The substitute counts as a success, but onSuccess is not called, as there is no result to give
  // it.
  _inLieuOfRetry();
  Complete(true);
}

void PlayFabApiRequest::Send(bool mayRelogin) {
  // The callbacks hold this reference, which keeps the request alive until they are released.
  const auto self = SharedFrom(this);
  const auto onError = [self, mayRelogin](const PlayFabError& error) {
    if (mayRelogin && error.Error == PlayFabErrorCode::NotAuthenticated && self->_authenticator) {
      self->_authenticator->Relogin(self);
    } else {
      self->Fail(error);
    }
  };
  try {
    _playFabApiCall(
        _request, [self](const PlayFabResult& result) { self->Succeed(result); }, onError,
        _otherParams);
  } catch (const std::exception& refusal) {
    // An operation that needs a session throws when there is no ticket; that ends here in Fail and
    // does not lead to Relogin.
    Fail({PlayFabErrorCode::UnknownError, fmt::format("Unknown Exception: {}", refusal.what()),
          _otherParams.customData});
  }
}

void PlayFabApiRequest::Succeed(const PlayFabResult& result) {
  if (_handlers.onSuccess) _handlers.onSuccess(result);
  Complete(true);
}

void PlayFabApiRequest::Fail(const PlayFabError& error) {
  if (std::exchange(_errorCallbackCalled, true)) return;
  if (_handlers.onError) _handlers.onError(error);
  Complete(false);
}

void PlayFabApiRequest::Complete(bool isSuccess) {
  // Emptied before it runs, so onComplete cannot run twice, even if it leads back here.
  if (const auto onComplete = std::exchange(_handlers.onComplete, nullptr)) onComplete({isSuccess});
  OnRequestComplete({isSuccess});
}

}  // namespace quillmoor
