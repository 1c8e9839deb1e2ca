#pragma once

#include "game/Game.h"
#include "game/config/global/IConfigHandler.h"

namespace quillmoor {

/// Loads the remote global configuration and pushes it to its subscribers.
class GlobalConfigService : public Object {
 public:
  GlobalConfigService();

  /// Empty until the document has arrived, which it may never do.
  const Shared<GlobalConfig>& CurrentConfig() const { return _currentConfig; }
  bool Initialized() const { return _currentConfig != nullptr; }
  void SubscribeHandler(Ref<IConfigHandler> handler, bool updateOnSubscription);
  void UnsubscribeHandler(Ref<IConfigHandler> handler);

 private:
  void Publish(Shared<GlobalConfig> config);

  Shared<GlobalConfig> _currentConfig;
  std::vector<Ref<IConfigHandler>> _handlers;
};

}  // namespace quillmoor
