/*
 * Parses the body of a successful response and hands the resulting tree to a callback.
 */
#include "sdk/common/http/JsonHttpService.h"

#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {
const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Http.JsonHttpService");
}

void detail::ReadJsonBody(const HttpResponse& response,
                          const std::function<void(const Json&)>& read) {
  if (!response.IsSuccess()) return;
  const std::string text = response.Body().value_or("");
  if (Log.IsDebugEnabled()) Log.Debug("Deserializing JSON: " + text);
  try {
    const Json json = ParseJsonText(text);
    // `read` runs inside the try block, so JSON that parses but does not fit the target type is
    // logged and wrapped like malformed text.
    if (!json.IsNull()) read(json);
  } catch (const std::exception& error) {
    Log.Error(Error::Current(), "An error occurred deserializing JSON: " + text);
    throw HttpServiceException(error.what(), Error::Current());
  }
}

}  // namespace sdk
