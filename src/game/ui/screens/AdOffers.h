#pragma once

namespace quillmoor {

enum class AdOpportunityResult;

/// Tells the ads how a player answered the offer of a rewarded advertisement: watched, played on
/// or left. Only the answers of players old enough for the privacy rules count.
void TrackRewardedAdOpportunity(AdOpportunityResult result);

}  // namespace quillmoor
