#pragma once

#include "game/Game.h"

namespace quillmoor {

class ZuraService;
struct RewardResource;

/// Lets analytics report the balance of an event's currency, once.
void TrackEventResource(ZuraService& analytics, const RewardResource& resource);

}  // namespace quillmoor
