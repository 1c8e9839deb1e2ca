#pragma once

#include "game/backend/api/PlayFabApiWrapper.h"

namespace quillmoor {

/// How a request ended.
struct RequestCompleteEventArgs {
  bool isSuccess = false;
};

/// A call that can wait for a new login.
class IPlayFabWebCallRetryable {
 public:
  virtual ~IPlayFabWebCallRetryable() = default;
  virtual void Execute() = 0;
  virtual void ExecuteAfterReauth() = 0;
};

/// What a request needs of the login.
class IPlayFabAuthenticator {
 public:
  virtual ~IPlayFabAuthenticator() = default;
  /// When the login ends, however it ends, an `Action<>` given as custom data is run.
  virtual void Login(std::any customData = {}) = 0;
  virtual void Relogin(Shared<IPlayFabWebCallRetryable> retryObject) = 0;
  virtual bool IsAuthenticated() const = 0;

  Event<const PlayFabResult&> OnLoginSuccess;
};

/// The handlers of one request. Each may be empty.
struct PlayFabHandlers {
  PlayFabResultHandler onSuccess = {};
  PlayFabErrorHandler onError = {};
  Action<RequestCompleteEventArgs> onComplete = {};  ///< Runs once, after either of the others.
};

/// One backend call that repairs an expired session: it logs in again and is re-issued once.
/// Create it with MakeShared; it keeps itself alive until it has been answered.
class PlayFabApiRequest : public Object, public IPlayFabWebCallRetryable {
 public:
  PlayFabApiRequest(Ref<IPlayFabAuthenticator> authenticator, PlayFabOperation call, Json request,
                    PlayFabHandlers handlers, Action<> inLieuOfRetry = {},
                    PlayFabRequestAdditionalParams otherParams = {});

  void Execute() override { Send(true); }
  void ExecuteAfterReauth() override;

  Event<RequestCompleteEventArgs> OnRequestComplete;

 private:
  void Send(bool mayRelogin);
  void Succeed(const PlayFabResult& result);
  void Fail(const PlayFabError& error);
  void Complete(bool isSuccess);

  Ref<IPlayFabAuthenticator> _authenticator;
  PlayFabOperation _playFabApiCall;
  Json _request;
  PlayFabHandlers _handlers;
  Action<> _inLieuOfRetry;
  PlayFabRequestAdditionalParams _otherParams;
  bool _errorCallbackCalled = false;
};

}  // namespace quillmoor
