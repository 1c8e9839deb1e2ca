/*
 * Answers level questions about a live event from its instance: progress plus one is the next
 * level, and without a prize track both counts are zero.
 */
#include "game/events/match3/Match3LevelStrategyEvent.h"

#include "game/events/match3/EventInstanceMatch3.h"

namespace quillmoor {

std::string Match3LevelStrategyEvent::mapName() const { return _eventInstance->GetMapName(); }

int Match3LevelStrategyEventProgression::nextLevelNumber() const {
  const Shared<PrizeTrackProcessor> track = _eventInstance->prizeTrackProcessor;
  return track ? track->GetProgressInPrizeTrack() + 1 : 0;
}

int Match3LevelStrategyEventProgression::numLevels() const {
  const Shared<PrizeTrackProcessor> track = _eventInstance->prizeTrackProcessor;
  if (!track) return 0;
  const std::vector<Shared<PrizeTrackNode>> nodes = track->GetPrizeTrackNodes();
  // The last node's currency serves as the total, so this counts units of progress, not prizes.
  return nodes.empty() ? 0 : nodes.back()->currencyToObtain;
}

}  // namespace quillmoor
