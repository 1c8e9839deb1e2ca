#pragma once

#include "sdk/common/utils/Error.h"

namespace sdk {

/// No usable answer came. A status is never turned into one of these by the HTTP layers.
struct HttpServiceException : Exception {
  using Exception::Exception;
};

/// A failure of a kind of its own under `Base`, with the message it gives when none is said.
#define SDK_HTTP_SERVICE_EXCEPTION(Name, Base, defaultMessage)                    \
  struct Name : Base {                                                            \
    explicit Name(const std::string& message = defaultMessage) : Base(message) {} \
  }

SDK_HTTP_SERVICE_EXCEPTION(HttpServiceTimeoutException, HttpServiceException,
                           "The operation timed out");
/// Offline is also a time-out, so a handler for time-outs receives it too.
SDK_HTTP_SERVICE_EXCEPTION(HttpServiceOfflineException, HttpServiceTimeoutException, "Offline");
SDK_HTTP_SERVICE_EXCEPTION(HttpServiceUnauthorizedException, HttpServiceException, "Unauthorized");
SDK_HTTP_SERVICE_EXCEPTION(HttpServiceNotFoundException, HttpServiceException, "Not found");
SDK_HTTP_SERVICE_EXCEPTION(HttpServiceBadRequestException, HttpServiceException, "Bad request");

#undef SDK_HTTP_SERVICE_EXCEPTION

}  // namespace sdk
