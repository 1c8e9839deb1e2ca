/*
 * Declares the ways to obtain the ad configuration behind one asynchronous call. The base class
 * holds the executor and the two helpers that tie events to futures; a concrete resolver only
 * decides where the config comes from and which helper to end in. Callers can wait on the future,
 * subscribe to the events, or do both.
 */
#pragma once

#include "sdk/ads/AdContract.h"

namespace sdk {
// Forward declarations are enough, since this header only keeps shared pointers to these types. A
// source file that calls them needs their full headers.
class IExecutor;
namespace config {
class IConfigService;
}
}  // namespace sdk

namespace sdk::ads {

class IAdConfigResolverListener {
 public:
  virtual ~IAdConfigResolverListener() = default;
  virtual void OnAdConfigResolutionSucceeded(const AdConfigPtr& config) = 0;
  virtual void OnAdConfigResolutionFailed(const Error& error) = 0;
};

class NullAdConfigResolverListener final : public IAdConfigResolverListener {
 public:
  void OnAdConfigResolutionSucceeded(const AdConfigPtr&) override {}
  void OnAdConfigResolutionFailed(const Error&) override {}
};

/// Supplies the ad configuration. Every success raises its event before the future completes,
/// also when the configuration was known already.
class IAdConfigResolver {
 public:
  virtual ~IAdConfigResolver() = default;
  virtual IFuture<AdConfigPtr> Resolve() = 0;

  engine::Event<AdConfigPtr> AdConfigResolutionSucceeded;
  engine::Event<Error> AdConfigResolutionFailed;
};

class BaseAdConfigResolver : public IAdConfigResolver {
 public:
  explicit BaseAdConfigResolver(std::shared_ptr<IExecutor> executor)
      : _executor(std::move(executor)) {}

 protected:
  IFuture<AdConfigPtr> CompleteAdConfigResolution(AdConfigPtr config);
  IFuture<AdConfigPtr> FailAdConfigResolution(Error error);

  // Passed to every future the helpers create.
  std::shared_ptr<IExecutor> _executor;
};

/// The configuration the game built.
class ProvidedAdConfigResolver final : public BaseAdConfigResolver {
 public:
  ProvidedAdConfigResolver(std::shared_ptr<IExecutor> executor, AdConfigPtr config)
      : BaseAdConfigResolver(std::move(executor)), _config(std::move(config)) {}
  IFuture<AdConfigPtr> Resolve() override;

 private:
  // May be null: the constructor does not check it, and Resolve turns a null into a failed future
  // and a failure event instead of throwing.
  AdConfigPtr _config;
};

/// The remote root "ads_sdk_config_android", read once it has been read successfully.
class SDKAdConfigResolver final : public BaseAdConfigResolver {
 public:
  static constexpr const char* AdConfigRootKey = "ads_sdk_config_android";
  SDKAdConfigResolver(std::shared_ptr<IExecutor> executor,
                      std::shared_ptr<config::IConfigService> configService)
      : BaseAdConfigResolver(std::move(executor)), _configService(std::move(configService)) {}
  IFuture<AdConfigPtr> Resolve() override;

 private:
  std::shared_ptr<config::IConfigService> _configService;
  // Null until the service has delivered a config with placements and triggers. It is a separate
  // AdConfig built from the root's contents, and once it is set Resolve no longer goes to the
  // service.
  AdConfigPtr _resolved;
};

}  // namespace sdk::ads
