/*
 * Sends requests through the platform's HTTP client and settles a future with the outcome.
 * `HttpBackend::Request` creates the future, checks the network state, applies the globals and
 * calls the `Send` of the concrete backend. Both backends share `Prepare` and `ToResponse`, but
 * differ in how they time out and where they complete the future. Both also report failures to the
 * shared network state.
 */
#include "sdk/common/http/services/HttpBackends.h"

#include "platform/http/Http.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

const Logger& EngineLog =
    LoggerManager::GetLogger("Orvane.CommonSdk.Http.EngineWebRequestHttpService");
const Logger& WebClientLog = LoggerManager::GetLogger("Orvane.CommonSdk.Http.WebClientHttpService");

/// Logs about one request, unless that asked not to be logged.
void Note(const Logger& log, const HttpRequest& request, LogLevel level, LogMessage message,
          CallSite site = CallSite()) {
  if (!request.LoggingDisabled) log.Log(level, {}, std::move(message), false, std::move(site));
}

platform::HttpRequest Prepare(const Logger& log, const HttpRequest& request) {
  // Asked for once and reused, since a body may come from a function. An absent body is sent as an
  // empty string, but logged without a size.
  const std::optional<Bytes> body = request.BodyToSend();
  platform::HttpRequest wire{engine::EnumName(request.Method), request.Uri.ToString(),
                             request.Headers, body.value_or("")};
  Note(log, request, LogLevel::Debug,
       body ? fmt::format("Sending {} of {} bytes to {}", wire.method, body->size(), wire.url)
            : fmt::format("Sending {} {}", wire.method, wire.url));
  Note(log, request, LogLevel::Trace, [request] { return "Request: " + request.ToString(); });
  return wire;
}

HttpResponsePtr ToResponse(const Logger& log, const HttpRequest& request,
                           const platform::HttpResponse& answer, bool keepBody) {
  const HttpResponsePtr response = HttpResponseBuilder::Create(request)
                                       .StatusCode(answer.status)
                                       .Headers(answer.headers)
                                       .Build();
  if (keepBody) response->SetBody(answer.body);
  Note(log, request, LogLevel::Trace, [response] { return "Response: " + response->ToString(); });
  return response;
}

}  // namespace

HttpFuture HttpBackend::Request(const HttpRequest& request) {
  const Result result = _executor->CreateSettableFuture<HttpResponsePtr>();
  if (!_networkState->Online() && !request.IgnoreNetworkState) {
    result.SetException(HttpServiceOfflineException());
    return result;
  }
  try {
    // The request passed on must have its `Timeout` set, because both backends dereference it
    // without a check.
    Send(WithGlobals(request, *_globals), result);
  } catch (const std::exception& error) {
    // Anything thrown while preparing or sending reaches the caller through the future, so there
    // is one place to handle errors.
    result.SetException(HttpServiceException(error.what(), Error::Current()));
  }
  return result;
}

void EngineWebRequestHttpService::Send(const HttpRequest& request, const Result& result) {
  platform::HttpRequest wire = Prepare(EngineLog, request);

  // Whichever of the time-out and the answer comes first stops the other.
  const IFuture<> timeout =
      _executor->Execute(*request.Timeout, [request, result, network = _networkState] {
        // This task is scheduled before the call exists, so the handle travels through
        // `result.Data()`, which is filled below and read only when the time-out fires.
        std::any_cast<platform::HttpCall>(result.Data()).Abort();
        Note(EngineLog, request, LogLevel::Debug, "Request timed-out");
        network->NetworkFailed();
        result.SetException(HttpServiceTimeoutException());
      });
  result.Data() = platform::Http::Send(
      std::move(wire),
      [request, result, timeout, network = _networkState](const platform::HttpResponse& answer) {
        // Comes first, so that the time-out does not abort or settle a request that has already
        // been answered.
        timeout.Cancel();
        if (answer.IsNetworkError()) {
          Note(EngineLog, request, LogLevel::Debug, "Request failed");
          network->NetworkFailed();
          return result.SetException(HttpServiceException(answer.error));
        }
        Note(EngineLog, request, LogLevel::Debug,
             fmt::format("Got response {} from request", answer.status));
        // An answer that is not a network error completes the future with a value, whatever its
        // status, and its body is kept.
        result.SetValue(ToResponse(EngineLog, request, answer, true));
      });
}

void WebClientHttpService::Send(const HttpRequest& request, const Result& result) {
  platform::HttpRequest wire = Prepare(WebClientLog, request);
  // The platform call enforces this limit itself, so no executor task is needed. Milliseconds
  // become fractional seconds: 1500 gives 1.5.
  wire.timeoutSeconds = *request.Timeout / 1000.0;
  if (const auto since = request.Headers.Find("If-Modified-Since")) {
    // Reformats the date on the wire copy only; `request`, which the response is built from, keeps
    // the caller's text.
    wire.headers.Set(
        "If-Modified-Since",
        engine::DateTime::Parse(*since, engine::DateTimeStyle::Universal).ToString("R"));
  }
  // The zero wait only polls. Destroying a future from `std::async` blocks until its task ends, so
  // only finished ones are removed and the rest stay.
  std::erase_if(*_workers, [](const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });

  // The callback shares ownership of the worker list, so it can still add to it after the service
  // is gone.
  result.Data() = platform::Http::Send(
      std::move(wire), [request, result, network = _networkState,
                        workers = _workers](const platform::HttpResponse& answer) {
        // The network state's events and the logger's ids belong to the main thread.
        HttpResponsePtr response;
        if (answer.IsNetworkError()) {
          network->NetworkFailed();
        } else {
          response = ToResponse(WebClientLog, request, answer, answer.IsSuccess());
        }
        // The future must be stored, because a discarded one would wait for the task right here. A
        // null `response` stands for a network error, which this backend reports as a time-out
        // whatever its cause.
        workers->push_back(std::async(std::launch::async, [result, response] {
          response ? result.SetValue(response) : result.SetException(HttpServiceTimeoutException());
        }));
      });
}

}  // namespace sdk
