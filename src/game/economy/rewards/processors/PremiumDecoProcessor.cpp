/*
 * Grants a premium decoration by taking it through the purchase steps of `MetaDecoService`. The
 * decoration's set is loaded to find the question that the choice belongs to; then the purchase is
 * started, awaited and completed, and the set is unloaded.
 */
#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

namespace {

/// Unlocks a premium decoration for free and moves its set's prize track, as a purchase would.
Task<bool> GrantDecoration(Shared<PremiumDecoRewardData> reward) {
  const auto service = Service::Get<MetaDecoService>();
  if (!service || !reward || !reward->decoChoice) co_return false;
  const Shared<DecoChoice> choice = reward->decoChoice;
  const Shared<DecoSet> set = service->GetDecoSet(choice->sourceDecoSetUid);
  // Stays null when there is no set or the set does not list the choice. The purchase still runs
  // then, but `CompleteDecoChoice` is skipped.
  Shared<DecoQuestion> question;
  if (set) {
    co_await set->LoadDecoSet(service);
    // Looked up after the load has been awaited, since the dictionary belongs to the loaded set.
    const auto& questions = set->GetDecoChoiceToQuestionDictionary();
    if (const auto found = questions.find(choice); found != questions.end())
      question = found->second;
  }
  service->StartDecoChoicePurchaseProcess(choice);
  co_await service->PurchaseDecoChoice(question, choice, true);
  if (question) service->CompleteDecoChoice(question, choice, true);
  // Unloaded last, because the question found in the set is used up to here.
  if (set) set->Unload();
  co_return true;
}

const RewardProcessor kProcessor(TransactionType::PremiumDeco, GrantDecoration);

}  // namespace

}  // namespace quillmoor
