/*
 * Passes the answer to a rewarded video offer on to the ads service, along with the three answers
 * it may be.
 */
#include "game/ui/screens/AdOffers.h"

#include "engine/reflect/Describe.h"

#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/Ads.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

void TrackRewardedAdOpportunity(AdOpportunityResult result) {
  const Shared<Ads> ads = Service::Get<Ads>();
  const auto card = Service::Get<MemoryCard>();
  // The save must be there before the age can be read from it. Returning here also skips the log
  // line.
  if (!ads || !card || !card->user->IsMinimumCCPAAge()) return;
  Log::Info(" TrackAdOpportunity: {} - {}", EnumName(sdk::ads::AdType::RewardedVideo),
            EnumName(result));
  ads->TrackAdOpportunityResultForTrigger(
      sdk::ads::AdType::RewardedVideo, result,
      {AdOpportunityResult::WatchAd, AdOpportunityResult::PlayOn, AdOpportunityResult::Exit});
}

}  // namespace quillmoor
