#include "sdk/common/http/HttpRequest.h"

#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {
const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Http.HttpRequestBuilder");
}

std::string detail::RequestToString(const HttpRequestOptions& options, const HttpHeaders& headers,
                                    const std::string& body) {
  const auto text = [](bool flag) { return flag ? "True" : "False"; };
  return fmt::format(
      "{{Method:{},Uri:{},Timeout:{},IgnoreNetworkState:{},LoggingDisabled:{},Headers:{},Body:{}}}",
      engine::EnumName(options.Method), options.Uri.ToString(),
      options.Timeout ? std::to_string(*options.Timeout) : "", text(options.IgnoreNetworkState),
      text(options.LoggingDisabled), HeadersToString(headers), body);
}

void detail::DescribeRequest(JsonTable& table, HttpRequestOptions& options) {
  table.Member("Method", options.Method)
      .Member("Uri", options.Uri)
      .Member("Timeout", options.Timeout)
      .Member("IgnoreNetworkState", options.IgnoreNetworkState)
      .Member("LoggingDisabled", options.LoggingDisabled);
}

bool detail::CheckBodyAllowed(HttpRequestMethod method) {
  using enum HttpRequestMethod;
  if (method == POST || method == PUT || method == PATCH) return true;
  Log.Warn(engine::EnumName(method) +
           " HttpRequests cannot have a Body. The Body will be ignored.");
  return false;
}

HttpRequest WithGlobals(const HttpRequest& request, const HttpGlobals& globals) {
  return HttpRequestBuilder::From(request)
      .Timeout(request.Timeout.value_or(globals.Timeout))
      .ClearHeaders()
      .Headers(globals.Headers)
      .Headers(request.Headers)
      .Build();
}

}  // namespace sdk
