/*
 * Keeps the table from transaction type to processor, which processor constants fill as they are
 * constructed and `Find` reads.
 */
#include "game/economy/rewards/RewardProcessor.h"

namespace quillmoor {

// A local static, so the map exists before the first constant registers, whichever source file is
// initialised first.
std::map<TransactionType, const RewardProcessor*>& RewardProcessor::Registry() {
  static std::map<TransactionType, const RewardProcessor*> processors;
  return processors;
}

const RewardProcessor* RewardProcessor::Find(TransactionType type) {
  const auto found = Registry().find(type);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace quillmoor
