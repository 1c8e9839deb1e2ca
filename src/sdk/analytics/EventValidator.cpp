/*
 * Observes the events of the analytics service and posts the bytes of each to a validation
 * endpoint. A successful answer has its findings logged at their own severity. A failed request or
 * status is reported once, and the next success re-arms that warning through a flag shared by all
 * requests.
 */
#include "sdk/analytics/EventValidator.h"

#include "engine/core/Log.h"
#include "sdk/analytics/AnalyticsInjector.h"

namespace sdk::analytics {
namespace {

constexpr int kTimeoutMs = 60'000;

/// False after a warning, until the service has answered again.
constinit bool sendWarning = true;

void ReportFindings(std::string_view eventName, const Json& answer) {
  if (answer["total"].IntOr() <= 0) return;
  const Logger& log = LoggerManager::GetLogger(EventValidator::LogCategory);
  for (const Json& result : answer["results"].Items()) {
    const std::string severity = result["severity"].StringOr();
    // A severity that is no LogLevel name is logged with LogLevel::None, with its text still in
    // the message.
    log.Log(engine::ParseEnum<LogLevel>(severity).value_or(LogLevel::None), {},
            fmt::format("Event Validation {}: {}\n{}", severity, eventName, result.Dump()));
  }
}

void ReportSilence(int status) {
  if (std::exchange(sendWarning, false))
    engine::Log::Warning("Analytics event validation service is not responding: {}", status);
}

}  // namespace

void EventValidator::Init(Uri sdkEndpointUri) {
  LoggerManagerImpl& loggers = LoggerManager::Instance();
  if (!loggers.Categories().contains(LogCategory))
    loggers.AddCategory(LogCategory, LogLevel::Debug);

  const auto injector = AnalyticsInjector::Create();
  sdkEndpointUri.path = "/event/validate";
  // The Uri and the HTTP service are captured by value because the observer is called after Init
  // has returned.
  const auto validate = [sdkEndpointUri, http = injector->RawHttpService.Value()](
                            const event::ISpecificRecord& record, const std::string& bytes) {
    auto request = HttpRequestBuilder::Post(sdkEndpointUri);
    request.Header("Content-Type", ContentTypeOf(record.Schema())).Body(bytes).Timeout(kTimeoutMs);
    const HttpFuture answer = http->Request(request.Build());
    // A failed request has no status code, so 0 is logged in its place.
    answer.Catch([](const Error&) { ReportSilence(0); });
    // The name is copied, as the record may be gone when the response arrives.
    answer.Then([name = record.Schema().name](HttpResponsePtr response) {
      if (!response->IsSuccess()) return ReportSilence(response->StatusCode);
      sendWarning = true;
      ReportFindings(name, Json::Parse(response->BodyAsString()));
    });
  };
  injector->Service.Value()->AddEventObserver({nullptr, validate});
}

}  // namespace sdk::analytics
