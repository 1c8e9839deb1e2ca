/*
 * Builds service addresses from a service id, path, environment and game id. ServiceEndpoint and
 * the overloads narrow their input down to the last one, which alone decides the host's layout and
 * domain.
 */
#include "sdk/common/settings/ServiceSettings.h"

#include "sdk/common/settings/Deployment.h"

namespace sdk {

const Uri& ServiceSettings::ServiceEndpoint() {
  // The first address is kept, so later changes to the common settings do not reach it.
  if (_endpoint) return *_endpoint;
  if (_serviceId.empty()) {
    throw std::invalid_argument(
        "ServiceEndpoint must be used with constructor that supports serviceId and servicePath");
  }
  return _endpoint.emplace(GenerateServiceUrl(_serviceId, _servicePath));
}

Uri ServiceSettings::GenerateServiceUrl(const std::string& serviceId,
                                        const std::string& servicePath) const {
  if (!CommonSettings) throw NullReferenceException();
  const std::string environment =
      CommonSettings->ServiceUrlEnvironment.value_or(CommonSettings->EnvironmentLabel());
  return GenerateServiceUrl(serviceId, servicePath, environment, CommonSettings->KqGameId);
}

Uri ServiceSettings::GenerateServiceUrl(const std::string& serviceId,
                                        const std::string& servicePath,
                                        RuntimeEnvironment environment,
                                        const std::string& kqGameId) {
  // Listed in the order of RuntimeEnvironment; a value past the end gives an empty label.
  // Development is "dev" here, whereas EnvironmentLabel() would say "stg".
  constexpr std::array kLabels = {"dev", "qa", "stg", "prd"};
  const auto index = static_cast<size_t>(environment);
  return GenerateServiceUrl(serviceId, servicePath, index < kLabels.size() ? kLabels[index] : "",
                            kqGameId);
}

Uri ServiceSettings::GenerateServiceUrl(const std::string& serviceId,
                                        const std::string& servicePath,
                                        const std::string& environment,
                                        const std::string& kqGameId) {
  // For environment "stg" and game "abc", "config" gives "stg-config-abc" on the content domain,
  // "gem" gives "stg-gem-abc" on the services domain, and an id such as "shop" gives
  // "shop-abc-stg" there.
  const bool isConfig = serviceId == "config";
  const std::string label = isConfig || serviceId == "gem" || serviceId == "crm"
                                ? fmt::format("{}-{}-{}", environment, serviceId, kqGameId)
                                : fmt::format("{}-{}-{}", serviceId, kqGameId, environment);
  const std::string domain = isConfig ? Deployment::ContentDomain() : Deployment::ServicesDomain();
  // The slash is added here, so servicePath comes without a leading one.
  return ToUri("https://" + label + domain + "/" + servicePath);
}

}  // namespace sdk
