#pragma once

#include "sdk/common/context/ICommonContext.h"

namespace sdk {

class CommonSettings;
class IPlatformIdentifiersFactory;

/// The common context, which starts with what the settings and the device can tell.
class CommonContext final : public ICommonContext {
 public:
  CommonContext(const CommonSettings& settings, const IPlatformIdentifiersFactory& identifiers,
                ExecutorPtr executor);

  using ICommonContext::AddFunctionProvider;
  using ICommonContext::AddProvider;
  void AddProvider(const std::string& key, Json value) override;
  void AddFunctionProvider(const std::string& key, std::function<Json()> value) override;
  void AddProvider(const ContextAccumulator::PlainProvider& provider) override;
  void AddProvider(const ContextAccumulator::FutureProvider& provider) override;
  IFuture<Context> GetContextFuture() override;
  Context GetContext() override { return _context.Accumulate(); }

 private:
  ExecutorPtr _executor;
  ContextAccumulator _context;
  bool _nonStaticProviders = false;
  std::shared_ptr<Context::Map> _staticContext = std::make_shared<Context::Map>();
  engine::OrderedMap<std::string, std::function<Json()>> _staticContextFuncs;
};

}  // namespace sdk
