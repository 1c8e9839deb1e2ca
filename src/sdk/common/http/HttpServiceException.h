#pragma once

#include "sdk/common/utils/Error.h"

namespace sdk {

/// No usable answer came. A status is never turned into one of these by the HTTP layers.
struct HttpServiceException : Exception {
  using Exception::Exception;
};

struct HttpServiceTimeoutException : HttpServiceException {
  explicit HttpServiceTimeoutException(const std::string& message = "The operation timed out")
      : HttpServiceException(message) {}
};

struct HttpServiceOfflineException : HttpServiceTimeoutException {
  explicit HttpServiceOfflineException(const std::string& message = "Offline")
      : HttpServiceTimeoutException(message) {}
};

struct HttpServiceUnauthorizedException : HttpServiceException {
  explicit HttpServiceUnauthorizedException(const std::string& message = "Unauthorized")
      : HttpServiceException(message) {}
};

struct HttpServiceNotFoundException : HttpServiceException {
  explicit HttpServiceNotFoundException(const std::string& message = "Not found")
      : HttpServiceException(message) {}
};

struct HttpServiceBadRequestException : HttpServiceException {
  explicit HttpServiceBadRequestException(const std::string& message = "Bad request")
      : HttpServiceException(message) {}
};

}  // namespace sdk
