#pragma once

#include "game/Game.h"

namespace quillmoor {

struct RewardResource;

/// Lets analytics report the balance of an event's currency, once.
void TrackEventResource(ZuraService& analytics, const RewardResource& resource);
/// Gives analytics the balances that only the running events know: the race's collectibles, the
/// journey's lives and the collection event's collectibles. The events also add their counts to
/// the record of each round's end.
void ProvideEventBalances(ZuraService& analytics);

}  // namespace quillmoor
