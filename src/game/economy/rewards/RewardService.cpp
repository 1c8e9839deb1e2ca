/*
 * Grants a transaction by finding the processor of its type, awaiting it, then announcing and
 * saving the result. Processors that grant further transactions come back through here, so a chest
 * of three plain prizes saves four times.
 */
#include "game/economy/rewards/RewardService.h"

#include "game/economy/rewards/RewardProcessor.h"
#include "game/save/container/MemoryCard.h"

namespace quillmoor {

bool RewardService::CanProcess(const Shared<ITransaction>& transaction) {
  return transaction && RewardProcessor::Find(transaction->GetTransactionType());
}

// The transaction is taken by value so that the coroutine keeps it alive while suspended.
Task<bool> RewardService::ConsumeReward(Shared<ITransaction> transaction,
                                        bool rootOfConsumeSequence) {
  if (!CanProcess(transaction)) co_return false;
  if (!co_await RewardProcessor::Find(transaction->GetTransactionType())
           ->ProcessReward(transaction))
    co_return false;
  // Reached only after the processor reported success, so listeners do not hear of refused
  // transactions.
  OnRewardServiceConsumedTransactionSuccessfully(transaction, rootOfConsumeSequence);
  _memoryCard->SaveGame(true);
  co_return true;
}

}  // namespace quillmoor
