#pragma once

#include "sdk/common/settings/CommonSettings.h"

namespace sdk {

/// Base of each SDK's own settings; builds the addresses of its services.
class ServiceSettings {
 public:
  virtual ~ServiceSettings() = default;

  /// The address that was set, or else the one generated at the first read.
  virtual const Uri& ServiceEndpoint();
  virtual void SetServiceEndpoint(Uri endpoint) { _endpoint = std::move(endpoint); }

  /// For the environment and game of the common settings.
  Uri GenerateServiceUrl(const std::string& serviceId, const std::string& servicePath) const;
  static Uri GenerateServiceUrl(const std::string& serviceId, const std::string& servicePath,
                                RuntimeEnvironment environment, const std::string& kqGameId);
  static Uri GenerateServiceUrl(const std::string& serviceId, const std::string& servicePath,
                                const std::string& environment, const std::string& kqGameId);

  std::string ToString() const { return ToFullJsonString(*this); }
  virtual void DescribeJson(JsonTable& table) { table.Ignored("ServiceEndpoint", _endpoint); }

  CommonSettingsPtr CommonSettings;  ///< Filled in by the SDK's injector.

 protected:
  explicit ServiceSettings(std::string serviceId = {}, std::string servicePath = {})
      : _serviceId(std::move(serviceId)), _servicePath(std::move(servicePath)) {}

 private:
  std::string _serviceId;
  std::string _servicePath;
  std::optional<Uri> _endpoint;
};

/// Base of the builder `S` of an SDK's settings `T`.
template <class S, class T>
class ServiceSettingsBuilder {
 public:
  S& Endpoint(Uri endpoint) {
    Settings->SetServiceEndpoint(std::move(endpoint));
    return static_cast<S&>(*this);
  }
  S& Endpoint(std::string_view endpoint) { return Endpoint(ToUri(endpoint)); }
  /// The same object every time.
  std::shared_ptr<T> Build() const { return Settings; }

 protected:
  std::shared_ptr<T> Settings = std::make_shared<T>();
};

}  // namespace sdk
