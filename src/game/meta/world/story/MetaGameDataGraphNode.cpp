/*
 * Caches a node's positive completion result as the id of the service instance it was found under,
 * so the result lapses by itself once another instance runs.
 */
#include "game/meta/world/story/MetaGameDataGraphNode.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameDataGraphNode) { ENGINE_FIELDS(alternativeIds); }

bool MetaGameDataGraphNode::cachedIsComplete() const {
  const auto service = Service::Get<MetaGameService>();
  // The empty check keeps an uncached node from matching a service whose id is empty.
  return service && !_cachedMetaGameServiceId.empty() &&
         _cachedMetaGameServiceId == service->instanceId;
}

void MetaGameDataGraphNode::SetCachedIsComplete(bool isComplete) {
  if (!isComplete) {
    _cachedMetaGameServiceId.clear();
  } else if (const auto service = Service::Get<MetaGameService>()) {
    _cachedMetaGameServiceId = service->instanceId;
  }
}

}  // namespace quillmoor
