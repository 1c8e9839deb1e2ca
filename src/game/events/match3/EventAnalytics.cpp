#include "game/events/match3/EventAnalytics.h"

#include "game/economy/rewards/RewardData.h"
#include "game/services/analytics/ZuraService.h"

namespace quillmoor {

void TrackEventResource(ZuraService& analytics, const RewardResource& resource) {
  namespace event = qv::analytics::event;
  const auto kind = resource.resourceClass == RewardResource::Class::SoftCurrency
                        ? event::ResourceClass::SoftCurrency
                    : resource.resourceClass == RewardResource::Class::Consumable
                        ? event::ResourceClass::Consumable
                        : event::ResourceClass::Durable;
  const auto usage = resource.usage == RewardResource::Usage::Immediate
                         ? event::ResourceUsageType::Immediate
                         : event::ResourceUsageType::Deferrable;
  if (!analytics.GetResource(resource.id))
    analytics.AddResource(ZuraService::MakeResource(resource.id, kind, usage));
}

}  // namespace quillmoor
