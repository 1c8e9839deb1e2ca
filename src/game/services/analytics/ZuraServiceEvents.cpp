// The game's events, each turned into its analytics record.
#include "engine/loop/Time.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/services/analytics/ZuraResourceIds.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/analytics/ZuraTutorialLoggingData.h"
#include "game/startup/boot/Service.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace quillmoor {
namespace {

namespace event = qv::analytics::event;
namespace ids = ZuraResourceIds;
using Custom = std::vector<std::pair<std::string, std::string>>;

// Keys of the custom data, shared by the senders below so that the same fact lands under the same
// key in their records. A changed spelling here changes the key in each record that uses it.
constexpr char kCategory[] = "category";
constexpr char kSubCategory[] = "sub_category";
constexpr char kDescription[] = "description";
constexpr char kProgressMade[] = "progress_made";

// Shares of progress go out as text. The pattern asks for a whole part and at most two decimals,
// without padding zeros.
std::string Fraction(float value) {
  return engine::FormatValue(value, "0.##", engine::Culture::Current());
}

// The two words used as sub-category by the estate records, kept in one place so that purchase,
// milestone, start and completion agree.
std::string ActiveOrNot(bool isActive) { return isActive ? "active" : "not_active"; }

// A template because the progress and round-end builders are different types. Pairs are added in
// the order of the vector, and the same builder is handed back so that a call to Send can follow
// directly.
template <class Builder>
Builder& WithCustom(Builder& builder, const Custom& custom) {
  for (const auto& [key, value] : custom) builder.AddCustomData(key, value);
  return builder;
}

// Maps the class a reward declares for itself to the analytics one. Whatever is neither soft
// currency nor durable ends as consumable, so a class added to RewardResource lands there without
// a warning until it gets its own case.
event::ResourceClass ClassOf(RewardResource::Class resourceClass) {
  switch (resourceClass) {
    case RewardResource::Class::SoftCurrency:
      return event::ResourceClass::SoftCurrency;
    case RewardResource::Class::Durable:
      return event::ResourceClass::Durable;
    default:
      return event::ResourceClass::Consumable;
  }
}

// Finds the placement by comparing the text with the enumerator names. The match is exact: a name
// that differs even in case, or an empty one, becomes Other. A new placement is recognised once it
// joins the list in the loop.
event::AdPlacement PlacementNamed(std::string_view name) {
  using enum event::AdPlacement;
  for (const event::AdPlacement each : {PreGameBooster, OutOfLives, OutOfMoves, Interstitial}) {
    if (EnumName(each) == name) return each;
  }
  return Other;
}

// The common path of the progress records. It takes the service by reference, so callers must
// check their pointer before they dereference it; this is why the senders below begin with that
// test.
void SendProgress(sdk::analytics::IAnalyticsService& analytics, event::TaskType type,
                  event::GameTaskTimeline timeline, std::optional<std::string> taskId,
                  const Custom& custom) {
  auto builder = analytics.GameProgressEventBuilder(type);
  builder.Timeline(timeline);
  // No value means a record without a task id. An empty string is still a value and would be set
  // as the id.
  if (taskId) builder.TaskId(*taskId);
  WithCustom(builder, custom).Send();
}

/// A change needs its resource, or the whole record could not be sent; one without is left out.
template <class Builder>
void AddChange(sdk::analytics::IAnalyticsService& analytics, Builder& builder,
               const ZuraService::Resource& resource, int debits, int credits, int balance) {
  // The rest of the record is unaffected: the caller goes on and sends it with whatever changes
  // were accepted.
  if (!resource) {
    // The logged number is the signed net change, so a use with 1 debit and 0 credits is reported
    // as -1.
    Log::Warning("[ZuraService] A change of {} without a resource is left out", credits - debits);
    return;
  }
  builder.AddItemDeltas(analytics.BalanceChangeBuilder(resource, debits, credits, balance).Build());
}

/// When the main menu began loading, on the unscaled clock: the start of the app.
double gDownloadWallStart = 0;

}  // namespace

// Finds a resource in three steps: the tracked one if there is one, null for an empty id,
// otherwise a new consumable built from the id. Tracked resources come first so that they keep
// their own class and usage instead of the defaults below. Callers must be ready for null.
ZuraService::Resource ZuraService::ResourceFor(std::string_view resourceId) const {
  if (Resource tracked = GetResource(resourceId)) return tracked;
  if (resourceId.empty()) return nullptr;
  // Goods that no list names are spent at once when they are speed-ups, and kept otherwise.
  return MakeResource(std::string(resourceId), event::ResourceClass::Consumable,
                      resourceId == ids::EoCSpeedup ? event::ResourceUsageType::Immediate
                                                    : event::ResourceUsageType::Deferrable);
}

// Builds the id of a decoration choice, in lower case so that differences in the case of the parts
// do not split one choice in two. Chapter "Ch1", question "Sofa" and choice "Red" give
// "ch1_sofa_red"; with no choice the result is "ch1_sofa_empty".
std::string ZuraService::MakeDecoId(const std::string& chapterZuraId,
                                    const std::string& decoQuestionZuraNaming,
                                    const std::string& choiceId) {
  return engine::strings::ToLower(fmt::format("{}_{}_{}", chapterZuraId, decoQuestionZuraNaming,
                                              choiceId.empty() ? "empty" : choiceId));
}

// A null quest, or one without data, is treated as a star-cost quest and so reads "non_deco", as
// does each type other than Travel and Automatic.
std::string ZuraService::GetQuestSubCategory(const Shared<Quest>& quest) {
  const PoiType type = quest && quest->data ? quest->data->poiType : PoiType::StarCost;
  if (type == PoiType::Travel) return "travel";
  if (type == PoiType::Automatic) return "chat";
  return "non_deco";
}

// Gives an empty text when there is no board, but the name of the None category when there is a
// board without a level. The difference matters to SendLevelWinBonusEvent, where an empty text
// leaves the sub-category out.
std::string ZuraService::GetActiveMatch3LevelDifficulty() {
  if (!BlackBoard::IsInstanceValid()) return {};
  const auto& level = BlackBoard::Instance()->levelInfo();
  return std::string(
      EnumName(level ? level->messagedDifficultyCategory : MessagedDifficultyCategory::None));
}

// Interactions.

void ZuraService::SendGameInteractionEvent(const std::string& interactionType,
                                           const std::string& featureId,
                                           const std::string& subFeatureId,
                                           const std::string& description,
                                           const std::map<std::string, std::string>& customData) {
  // Without an analytics service nothing is recorded, and the caller is not told. The other
  // senders follow the same rule, so game code can call them without asking first.
  if (!_analyticsService) return;
  auto builder = _analyticsService->GameInteractionEventBuilder(interactionType, featureId);
  // Empty text stands for "not given": the field is left off the record instead of being sent
  // blank.
  if (!subFeatureId.empty()) builder.SubFeatureId(subFeatureId);
  if (!description.empty()) builder.Description(description);
  // The map yields its keys sorted and once each, so the order in which a caller filled it has no
  // effect.
  for (const auto& [key, value] : customData) builder.AddCustomData(key, value);
  builder.Send();
}

// Shortcut for code that holds no ZuraService: it looks the service up and does nothing if none is
// registered. The instance method then makes its own check for the analytics service.
void ZuraService::SendGameInteraction(const std::string& interactionType,
                                      const std::string& featureId, const std::string& subFeatureId,
                                      const std::string& description,
                                      const std::map<std::string, std::string>& customData) {
  if (const auto zura = Service::Get<ZuraService>())
    zura->SendGameInteractionEvent(interactionType, featureId, subFeatureId, description,
                                   customData);
}

// Fixes the interaction type and the feature to viewing the store; the caller supplies just the
// details.
void ZuraService::SendViewStoreEvent(const std::string& subFeatureId,
                                     const std::string& description,
                                     const std::map<std::string, std::string>& customData) {
  SendGameInteractionEvent(INTERACTION_TYPE_VIEW, FEATURE_ID_STORE, subFeatureId, description,
                           customData);
}

// The offer is packed into the feature id, and the price is repeated as the sub-feature. Tier 2,
// index 1 and price 499 give "piggybank.payertier2.list1.499" with sub-feature "499".
void ZuraService::SendPiggyBankPopupInteraction(const std::string& interactionType, int payerTier,
                                                int piggyBankIndex, int price) {
  SendGameInteractionEvent(
      interactionType,
      fmt::format("piggybank.payertier{}.list{}.{}", payerTier, piggyBankIndex, price),
      std::to_string(price));
}

// Sends the interaction first and then, for known interaction types, the tutorial step tied to the
// same dialogue. The strings "start", "skip" and "complete" are compared exactly; another type
// records the interaction and no tutorial step.
void ZuraService::SendMetaDialogueEvent(const std::string& interactionType, Shared<Quest> quest,
                                        const std::string& description,
                                        const std::string& totalDialogueLines) {
  std::map<std::string, std::string> custom;
  // The line count arrives as text, and an empty text keeps the key out of the map.
  if (!totalDialogueLines.empty()) custom["total_dialogue_lines"] = totalDialogueLines;
  SendGameInteractionEvent(interactionType, "dialogue", MakeQuestId(quest), description, custom);
  // The tutorial lookup needs the uid from the quest's data. Without it the interaction above has
  // still been sent, and just the tutorial part is dropped.
  if (!quest || !quest->data) return;
  const std::string dialogue = quest->data->uid();
  if (interactionType == "start") {
    // The lambda picks the step for this dialogue out of a tutorial's logging data, and
    // SendTutorialSteps does the sending. It captures the local uid by reference, which holds
    // while the call runs.
    SendTutorialSteps(
        [&](const auto& tutorial) { return tutorial.GetDialogueStartStep(dialogue); });
  } else if (interactionType == "skip" || interactionType == "complete") {
    // Skipping and finishing a dialogue count as the same tutorial step, since either way the
    // player is past it.
    SendTutorialSteps([&](const auto& tutorial) { return tutorial.GetDialogueEndStep(dialogue); });
  }
}

// Bonuses and spending.

ZuraService::Resource ZuraService::PrizeResource(const Shared<RewardData>& prize) const {
  // The prize must not be null here; SendRewardBonusEvent filters nulls out first. A tracked
  // resource wins over the prize's own description, so that known goods are reported with one
  // definition wherever they come from.
  if (Resource tracked = GetResource(prize->GetZuraResourceId())) return tracked;
  // A prize that describes its own resource supplies id, class and usage. Usage has two outcomes:
  // Immediate stays Immediate, and whatever else it says becomes Deferrable.
  if (const auto own = prize->GetZuraResource()) {
    return MakeResource(own->id, ClassOf(own->resourceClass),
                        own->usage == RewardResource::Usage::Immediate
                            ? event::ResourceUsageType::Immediate
                            : event::ResourceUsageType::Deferrable);
  }
  // Last resort: with neither a tracked resource nor a description, the id alone decides, by the
  // defaults of ResourceFor. An empty id gives null, and AddChange then leaves the prize out.
  return ResourceFor(prize->GetZuraResourceId());
}

// The general path for gifts, used by the level, room, quest and estate senders. It writes one
// Bonus record with a change per prize. A null reward is allowed and gives a record with no
// changes, which SendMetaWorldModifiedFromQuest relies on.
void ZuraService::SendRewardBonusEvent(Shared<RewardData> reward, const std::string& reasonForBonus,
                                       const std::string& subCategory,
                                       const std::string& description) {
  if (!_analyticsService) return;
  auto builder = _analyticsService->ItemActionEventBuilder(event::Action::Bonus);
  // Adds one prize as a pure credit. The balance is looked up while the record is built, not
  // worked out from the prize's count, so the moment of the call relative to granting the prize
  // matters.
  const auto change = [&](const Shared<RewardData>& prize) {
    // Guards against empty slots in a chest, because PrizeResource dereferences the prize at once.
    if (!prize) return;
    const Resource resource = PrizeResource(prize);
    AddChange(*_analyticsService, builder, resource, 0, prize->GetRewardCount(),
              GetBalance(resource));
  };
  // A chest is opened up and reported by its contents, not as an item of its own: one holding
  // coins and a booster gives two changes in the same record. The test must come before the plain
  // case, since a chest is also a RewardData.
  if (const auto chest = reward.As<MultiPrizeRewardData>()) {
    for (const Shared<RewardData>& prize : chest->prizeRewardDatas) change(prize);
  } else if (reward) {
    change(reward);
  }
  builder.ReasonForBonus(reasonForBonus);
  // The description depends on the sub-category: with an empty sub-category it is dropped even if
  // it has text.
  if (!subCategory.empty()) {
    builder.AddCustomData(kSubCategory, subCategory);
    if (!description.empty()) builder.AddCustomData(kDescription, description);
  }
  builder.Send();
}

// The difficulty is read from the board at the moment of the call, so this has to run while the
// won level's board still exists. Later the text is empty and the record goes out without a
// sub-category.
void ZuraService::SendLevelWinBonusEvent(Shared<RewardData> reward) {
  SendRewardBonusEvent(std::move(reward), "level_win", GetActiveMatch3LevelDifficulty());
}

void ZuraService::SendInitialResourceBonusEvent(Shared<RewardData> reward) {
  SendRewardBonusEvent(std::move(reward), "initial_resources", "initial_resources");
}

// The active room serves as sub-category, so call this before the game moves on to the next room.
void ZuraService::SendRoomPrizeBonusEvent(Shared<RewardData> reward) {
  SendRewardBonusEvent(std::move(reward), "room", GetActiveRoomId());
}

// Records that a quest changed the world, without any goods: the reward is null and just the
// sub-category tells what happened. Chapter "ch3" and item "fountain" give "ch3_fountain_none".
void ZuraService::SendMetaWorldModifiedFromQuest(Shared<Quest> quest, const std::string& decoItem) {
  const auto controller = MetaGameController::Find();
  const auto entry = controller ? controller->lastVisitedChapterItem() : nullptr;
  // The chapter id is the first part of the name, so with no controller, no visited chapter or no
  // id for it, nothing is sent.
  if (!entry || entry->zuraId.empty()) return;
  SendRewardBonusEvent(nullptr, "task_complete",
                       fmt::format("{}_{}_none", entry->zuraId, decoItem));
}

// Reports a chosen decoration as a durable good received once. Credit and balance are both the
// constant 1, as a decoration is owned or not and has no count to look up.
void ZuraService::SendDecoInteractionEvent(const std::string& chapterZuraId,
                                           const std::string& decoQuestionZuraNaming,
                                           const std::string& selectionContext) {
  if (!_analyticsService) return;
  const std::string decoId = MakeDecoId(chapterZuraId, decoQuestionZuraNaming, selectionContext);
  const auto resource =
      MakeResource(decoId, event::ResourceClass::Durable, event::ResourceUsageType::Immediate);
  _analyticsService->ItemActionEventBuilder(event::Action::Bonus)
      .AddItemDeltas(_analyticsService->BalanceChangeBuilder(resource, 0, 1, 1).Build())
      .ReasonForBonus("task_complete")
      .AddCustomData(kSubCategory, decoId)
      .Send();
}

// The variant for a changed choice. It first reports the new decoration as received, then the
// edit, with the new choice as feature and the old one as sub-feature. Going from "red" to "blue"
// gives ids ending in "_blue" and "_red"; an empty old choice ends in "_empty".
void ZuraService::SendDecoInteractionEvent(const std::string& chapterZuraId,
                                           const std::string& decoQuestionZuraNaming,
                                           const std::string& oldSelectionContext,
                                           const std::string& newSelectionContext) {
  SendDecoInteractionEvent(chapterZuraId, decoQuestionZuraNaming, newSelectionContext);
  SendGameInteractionEvent("edit_decoration",
                           MakeDecoId(chapterZuraId, decoQuestionZuraNaming, newSelectionContext),
                           MakeDecoId(chapterZuraId, decoQuestionZuraNaming, oldSelectionContext));
}

// Reports one boost as used, a debit of 1. For an empty id there is no resource, so AddChange logs
// a warning and the Use record goes out without a change.
void ZuraService::SendUseBoostEvent(const std::string& boostZuraResourceId) {
  if (!_analyticsService) return;
  const Resource resource = ResourceFor(boostZuraResourceId);
  auto builder = _analyticsService->ItemActionEventBuilder(event::Action::Use);
  AddChange(*_analyticsService, builder, resource, 1, 0, GetBalance(resource));
  builder.Send();
}

// Spending is written as a positive debit and not as a negative credit: 3 stars used means debits
// 3, credits 0. The quest's id in the sub-category says what they were spent on.
void ZuraService::SendUseStarsEvent(int numStarsUsed, Shared<Quest> quest) {
  if (!_analyticsService) return;
  const Resource stars = GetResource(ids::Snowflakes);
  _analyticsService->ItemActionEventBuilder(event::Action::Use)
      .AddItemDeltas(
          _analyticsService->BalanceChangeBuilder(stars, numStarsUsed, 0, GetBalance(stars))
              .Build())
      .AddCustomData(kSubCategory, MakeQuestId(quest))
      .Send();
}

// One purchase is one record with two changes, so that goods and price stay together. Buying 3
// items for 900 coins gives a credit of 3 on the item and a debit of 900 on the coins. The item's
// balance comes from the caller, while that of the coins is read from the inventory now.
void ZuraService::SendCoinPurchaseEvent(const std::string& itemResourceId, int resourceAmount,
                                        int itemFinalBalance, int coinAmount,
                                        std::optional<std::string> subCategory,
                                        std::optional<std::string> description) {
  if (!_analyticsService) return;
  const Resource coins = GetResource(ids::Coins);
  const Resource item = ResourceFor(itemResourceId);
  auto builder = _analyticsService->ItemActionEventBuilder(event::Action::BuyWithGameCurrency);
  // The item falls back as sub-category when none is given. The fallback needs an absent value; an
  // empty string counts as given and is sent as it is.
  builder
      .AddItemDeltas(
          _analyticsService->BalanceChangeBuilder(item, 0, resourceAmount, itemFinalBalance)
              .Build())
      .AddItemDeltas(
          _analyticsService->BalanceChangeBuilder(coins, coinAmount, 0, _inventoryService->coins())
              .Build())
      .AddCustomData(kSubCategory, subCategory.value_or(itemResourceId));
  if (description) builder.AddCustomData(kDescription, *description);
  builder.Send();
}

// A purchase with real money, so there is a credit of coins and no matching debit. The bundle id
// is added if the store supplied one.
void ZuraService::SendPiggyBankPurchasedAction(std::optional<std::string> productBundleId,
                                               int coinsPurchased, const std::string& rationale) {
  if (!_analyticsService) return;
  const Resource coins = GetResource(ids::Coins);
  auto builder = _analyticsService->ItemActionEventBuilder(event::Action::BuyWithIAP);
  builder.AddItemDeltas(
      _analyticsService->BalanceChangeBuilder(coins, 0, coinsPurchased, GetBalance(coins)).Build());
  if (productBundleId) builder.ProductBundleId(*productBundleId);
  builder.AddCustomData(kSubCategory, rationale).Send();
}

// Coins in the piggy bank are a resource of their own, apart from the coins the player can spend.
// The final balance is therefore passed in and refers to the piggy bank.
void ZuraService::SendPiggyBankCoinsGainedAction(int coinsGained, int finalBalance,
                                                 const std::string& reasonForIncrement,
                                                 const std::string& details) {
  if (!_analyticsService) return;
  _analyticsService->ItemActionEventBuilder(event::Action::Bonus)
      .AddItemDeltas(
          _analyticsService
              ->BalanceChangeBuilder(GetResource(ids::PiggyBankCoins), 0, coinsGained, finalBalance)
              .Build())
      .ReasonForBonus(reasonForIncrement)
      .AddCustomData(kSubCategory, details)
      .Send();
}

void ZuraService::SendIAPPurchaseFailedAppError(std::optional<std::string> failureReason) {
  if (!_analyticsService) return;
  auto builder = _analyticsService->AppErrorEventBuilder("transaction_failure");
  // Without a reason the record still goes out, and the kind of error alone reports the failure.
  if (failureReason) builder.ErrorDescription(*failureReason);
  builder.Send();
}

// The estate.

void ZuraService::SendVastmarkEstateItemPurchased(const std::string& decoSetUid,
                                                  const std::string& decoQuestionZuraId,
                                                  const std::string& decoChoiceId,
                                                  const std::string& locationId, bool isActiveSet,
                                                  int starCost, int finalBalance) {
  if (!_analyticsService) return;
  // Set "Garden" and choice "Bench" give "ve_garden_bench". The same text is the resource id in
  // the first record and the sub-category in the second, which is what ties the stars spent to the
  // item they bought.
  const std::string item =
      engine::strings::ToLower(fmt::format("ve_{}_{}", decoSetUid, decoChoiceId));
  const auto resource =
      MakeResource(item, event::ResourceClass::Durable, event::ResourceUsageType::Deferrable);
  // First of two records: the item received, as a durable good with a balance of 1.
  _analyticsService->ItemActionEventBuilder(event::Action::Bonus)
      .AddItemDeltas(_analyticsService->BalanceChangeBuilder(resource, 0, 1, 1).Build())
      .ReasonForBonus("vastmark_estate")
      .AddCustomData(kDescription, "ve_" + locationId)
      .AddCustomData(kSubCategory, ActiveOrNot(isActiveSet))
      .AddCustomData("slot", decoQuestionZuraId)
      .Send();
  // Second record: the stars paid for it. The final balance is the caller's and belongs to the
  // stars, not to the item.
  _analyticsService->ItemActionEventBuilder(event::Action::Use)
      .AddItemDeltas(
          _analyticsService
              ->BalanceChangeBuilder(GetResource(ids::Snowflakes), starCost, 0, finalBalance)
              .Build())
      .ReasonForBonus("vastmark_estate")
      .AddCustomData(kSubCategory, item)
      .Send();
}

void ZuraService::SendVastmarkMilestoneReachedAndRewardReceived(
    Shared<RewardData> reward, int milestone, const std::string& decoSetUid,
    const std::string& /*decoChoiceId*/, const std::string& locationId, bool isActiveSet) {
  // The reward goes out as a bonus first, then the milestone as progress. The location is the
  // description here, and it is kept because ActiveOrNot gives a sub-category that is never empty.
  SendRewardBonusEvent(std::move(reward), "vastmark_estate", ActiveOrNot(isActiveSet),
                       "ve_" + locationId);
  // The bonus above makes its own check for the service; this one protects the dereference in the
  // progress call.
  if (!_analyticsService) return;
  // The leading space is what the reports have always matched on.
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::Update,
               "ve_" + decoSetUid,
               {{kCategory, "vastmark_estate"},
                {kSubCategory, ActiveOrNot(isActiveSet)},
                {kProgressMade, fmt::format(" milestone_{}", milestone)}});
}

// Opens the task "ve_" plus the set's uid. Milestones and completion use the same id, so the three
// must build it alike for a theme's records to be joined.
void ZuraService::SendVastmarkEstateThemeStarted(const std::string& decoSetUid, bool isActiveSet) {
  if (!_analyticsService) return;
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::Start,
               "ve_" + decoSetUid,
               {{kCategory, "vastmark_estate"}, {kSubCategory, ActiveOrNot(isActiveSet)}});
}

// Closes the task opened by SendVastmarkEstateThemeStarted, with the same id and category and End
// as timeline.
void ZuraService::SendVastmarkEstateThemeCompleted(const std::string& decoSetUid,
                                                   bool isActiveSet) {
  if (!_analyticsService) return;
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::End,
               "ve_" + decoSetUid,
               {{kCategory, "vastmark_estate"}, {kSubCategory, ActiveOrNot(isActiveSet)}});
}

// Fills the fields differently from SendDecoInteractionEvent: the feature is the fixed estate
// name, the new choice is the sub-feature and the old one the description. A first choice with
// nothing before it has the description "ve_empty_empty".
void ZuraService::SendVastmarkEstateDecoInteractionEvent(const std::string& /*chapterZuraId*/,
                                                         const std::string& /*decoQuestion*/,
                                                         const std::string& oldDecoSetId,
                                                         const std::string& oldSelectionContext,
                                                         const std::string& newDecoSetId,
                                                         const std::string& newSelectionContext) {
  // Mixing a literal and a string in the conditional makes the lambda return a string of its own,
  // so the result does not depend on the argument's lifetime.
  const auto orEmpty = [](const std::string& text) { return text.empty() ? "empty" : text; };
  SendGameInteractionEvent(
      "edit_decoration", "vastmark_estate",
      engine::strings::ToLower(fmt::format("ve_{}_{}", newDecoSetId, newSelectionContext)),
      engine::strings::ToLower(
          fmt::format("ve_{}_{}", orEmpty(oldDecoSetId), orEmpty(oldSelectionContext))));
}

void ZuraService::SendFacebookConnectionChangedEvent(event::ConnectChange change,
                                                     const std::string& facebookId,
                                                     const std::string& facebookName) {
  // The account id goes into a typed identifier built by the service, while the name is a plain
  // field of the record.
  if (!_analyticsService) return;
  _analyticsService
      ->SocialConnectEventBuilder(
          change, event::SocialNetwork::Facebook,
          _analyticsService->IdentifierBuilder(event::IdType::FacebookId, facebookId).Build())
      .UserName(facebookName)
      .Send();
}

// Rooms and quests.

void ZuraService::SendRoomStartedEvent() {
  if (!_analyticsService) return;
  // The start has no task id and names the room in the sub-category. The milestone and completion
  // records carry the room as task id instead, so matching them to a start means comparing two
  // different fields.
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::Start, {},
               {{kCategory, "room"}, {kSubCategory, GetActiveRoomId()}});
}

void ZuraService::SendReachedRoomMilestone(int milestoneIndex, float percentageCompleted) {
  if (!_analyticsService) return;
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::Update,
               GetActiveRoomId(),
               {{kCategory, "room"},
                {kSubCategory, fmt::format("milestone_{}", milestoneIndex)},
                {kProgressMade, Fraction(percentageCompleted)}});
}

void ZuraService::SendRoomCompletedEvent() {
  if (!_analyticsService) return;
  // The room is read as the active one, so this has to be sent before another room becomes active.
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::End,
               GetActiveRoomId(), {{kCategory, "room"}});
}

// Start and completion build the id and sub-category in the same way, so the two records of a
// quest can be paired by task id.
void ZuraService::SendStartQuestEvent(Shared<Quest> quest) {
  if (!_analyticsService) return;
  SendProgress(*_analyticsService, event::TaskType::Quest, event::GameTaskTimeline::Start,
               MakeQuestId(quest),
               {{kCategory, "quest"}, {kSubCategory, GetQuestSubCategory(quest)}});
}

void ZuraService::SendQuestCompleteEvent(Shared<Quest> quest) {
  if (!_analyticsService) return;
  SendProgress(*_analyticsService, event::TaskType::Quest, event::GameTaskTimeline::End,
               MakeQuestId(quest),
               {{kCategory, "quest"}, {kSubCategory, GetQuestSubCategory(quest)}});
}

// The sub-category is fixed to "travel" and the quest's type is not checked, so the caller must
// pass a travel quest for it to agree with the start and end records.
void ZuraService::SendTravelQuestMadeProgress(Shared<Quest> quest, float percentageCompleted) {
  if (!_analyticsService) return;
  SendProgress(*_analyticsService, event::TaskType::Quest, event::GameTaskTimeline::Update,
               MakeQuestId(quest),
               {{kCategory, "quest"},
                {kSubCategory, "travel"},
                {kProgressMade, Fraction(percentageCompleted)}});
}

// Live events: every custom map of their progress starts with the category.

namespace {

// Takes the custom data by value, because it puts the category in front before passing it on; the
// caller's own list stays as it was. Senders that come through here must not add a category
// themselves, or the key would be given twice.
void SendEventProgress(sdk::analytics::IAnalyticsService& analytics, const std::string& zuraId,
                       event::GameTaskTimeline timeline, Custom custom) {
  custom.insert(custom.begin(), {kCategory, ZuraService::EVENT_CATEGORY});
  SendProgress(analytics, event::TaskType::Other, timeline, zuraId, custom);
}

}  // namespace

// Opens the event's task. The empty list is enough, as SendEventProgress supplies the category.
void ZuraService::SendEventStartProgressEvent(const std::string& zuraId) {
  if (!_analyticsService) return;
  SendEventProgress(*_analyticsService, zuraId, event::GameTaskTimeline::Start, {});
}

// The free text goes into the sub-category and the share into the progress field, while the event
// itself is the task id.
void ZuraService::SendEventUpdateProgressEvent(const std::string& zuraId, float percentageCompleted,
                                               const std::string& progress) {
  if (!_analyticsService) return;
  SendEventProgress(*_analyticsService, zuraId, event::GameTaskTimeline::Update,
                    {{kSubCategory, progress}, {kProgressMade, Fraction(percentageCompleted)}});
}

// The milestone is the prefix constant followed directly by its number. Progress is optional, and
// an empty text leaves its key out.
void ZuraService::SendEventMilestoneProgressEvent(const std::string& zuraId, int milestoneNum,
                                                  const std::string& progressMadeString) {
  if (!_analyticsService) return;
  Custom custom = {{kSubCategory, fmt::format("{}{}", EVENT_MILESTONE_PREFIX, milestoneNum)}};
  if (!progressMadeString.empty()) custom.emplace_back(kProgressMade, progressMadeString);
  SendEventProgress(*_analyticsService, zuraId, event::GameTaskTimeline::Update, custom);
}

void ZuraService::SendEventCompleteProgressEvent(const std::string& zuraId) {
  if (!_analyticsService) return;
  SendEventProgress(*_analyticsService, zuraId, event::GameTaskTimeline::End, {});
}

// Missions have no task of their own: the id is the event's, and the mission is the sub-category.
// That field is all that tells a mission's start from the start of the event, so an empty mission
// id would blur the two.
void ZuraService::SendEventMissionStartedProgressEvent(const std::string& zuraId,
                                                       const std::string& missionZuraId) {
  if (!_analyticsService) return;
  SendEventProgress(*_analyticsService, zuraId, event::GameTaskTimeline::Start,
                    {{kSubCategory, missionZuraId}});
}

// The End counterpart of a mission's start. The event goes on after it, so a reader of the records
// must look at the sub-category before taking an End as the event's own.
void ZuraService::SendEventMissionCompletedProgressEvent(const std::string& zuraId,
                                                         const std::string& missionZuraId) {
  if (!_analyticsService) return;
  SendEventProgress(*_analyticsService, zuraId, event::GameTaskTimeline::End,
                    {{kSubCategory, missionZuraId}});
}

// Hands out an unfinished builder instead of sending. The caller sets timeline, task id and custom
// data, including the category that SendEventProgress would have added, and then sends it. Without
// a service there is no value, so test the result before use.
std::optional<sdk::analytics::GameProgressEventBuilder>
ZuraService::GetEventMissionUpdateProgressEvent() {
  if (!_analyticsService) return std::nullopt;
  return _analyticsService->GameProgressEventBuilder(event::TaskType::Other);
}

void ZuraService::SendOffMapEventCompleteProgressEvent(const std::string& zuraId, int attempt,
                                                       int levelId) {
  if (!_analyticsService) return;
  Custom custom = {{kSubCategory, fmt::format("{}{}", ATTEMPT_PREFIX, attempt)}};
  // A level of -1 means that there is none to report, and the progress key is left out. Other
  // numbers are written, 0 included: level 14 gives "journey_14".
  if (levelId != -1) custom.emplace_back(kProgressMade, fmt::format("journey_{}", levelId));
  SendEventProgress(*_analyticsService, zuraId, event::GameTaskTimeline::End, custom);
}

// Milestone and attempt share one field: milestone 3 on attempt 2 reads "milestone_3, attempt_2".
// The words are written out here, so a change to the prefix constants does not reach this text.
void ZuraService::SendOffMapEventMilestoneProgressEvent(const std::string& zuraId, int milestoneNum,
                                                        int attempt) {
  if (!_analyticsService) return;
  SendEventProgress(
      *_analyticsService, zuraId, event::GameTaskTimeline::Update,
      {{kSubCategory, fmt::format("milestone_{}, attempt_{}", milestoneNum, attempt)}});
}

// A lost streak is an update and not an end, as the event itself is not over. A reset at level 7
// gives "journeylevel_7", with the reason in the progress field.
void ZuraService::SendOffMapEventResetProgressEvent(const std::string& zuraId, int level) {
  if (!_analyticsService) return;
  SendEventProgress(*_analyticsService, zuraId, event::GameTaskTimeline::Update,
                    {{kSubCategory, fmt::format("journeylevel_{}", level)},
                     {kProgressMade, "win_streak_broken"}});
}

// Journey lives are a tracked resource with their own balance. The attempt goes into the
// description, built with the same prefix as in the completion record, so that refills can be set
// against attempts.
void ZuraService::SendOffMapRefillJourneyLivesItemAction(const std::string& eventZuraId,
                                                         const std::string& reasonForBonus,
                                                         int attempt, int amount) {
  if (!_analyticsService) return;
  const Resource lives = GetResource(ids::JourneyLives);
  _analyticsService->ItemActionEventBuilder(event::Action::Bonus)
      .AddItemDeltas(
          _analyticsService->BalanceChangeBuilder(lives, 0, amount, GetBalance(lives)).Build())
      .ReasonForBonus(reasonForBonus)
      .AddCustomData(kSubCategory, eventZuraId)
      .AddCustomData(kDescription, fmt::format("{}{}", ATTEMPT_PREFIX, attempt))
      .Send();
}

void ZuraService::SendEventCurrencyEarnedEvent(Shared<RewardData> currency) {
  // The reason for the bonus exists on event rewards alone, so a reward of another kind sends
  // nothing.
  const auto reward = currency.As<EventRewardData>();
  if (!_analyticsService || !reward) return;
  const std::string id = reward->GetZuraResourceId();
  // One id serves both the resource and the inventory lookup, so the balance belongs to the
  // currency being credited.
  _analyticsService->ItemActionEventBuilder(event::Action::Bonus)
      .AddItemDeltas(_analyticsService
                         ->BalanceChangeBuilder(ResourceFor(id), 0, reward->GetRewardCount(),
                                                _inventoryService->GetEventCurrencyQuantity(id))
                         .Build())
      .ReasonForBonus(reward->reasonForBonus())
      .Send();
}

// Trading event progress for tickets is one record with a debit and a credit. Paying 10 points for
// 1 ticket gives debits 10 on the progress currency and credits 1 on the ticket.
void ZuraService::SendEventSweepstakesTicketEarnedEvent(Shared<RewardData> progressReward,
                                                        Shared<RewardData> ticketReward,
                                                        const std::string& currencyToUse,
                                                        int debitAmount, int totalTicketsEarned) {
  const auto progress = progressReward.As<EventRewardData>();
  const auto ticket = ticketReward.As<EventRewardData>();
  // Both rewards must be event rewards; if either is not, the whole record is dropped, so a
  // half-told trade is not sent.
  if (!_analyticsService || !progress || !ticket) return;
  // The debited resource comes from the progress reward, its balance from the currency name passed
  // in. The caller must make sure that the two mean the same currency. The ticket total is taken
  // from the caller as it is.
  _analyticsService->ItemActionEventBuilder(event::Action::Bonus)
      .AddItemDeltas(
          _analyticsService
              ->BalanceChangeBuilder(ResourceFor(progress->GetZuraResourceId()), debitAmount, 0,
                                     _inventoryService->GetEventCurrencyQuantity(currencyToUse))
              .Build())
      .AddItemDeltas(_analyticsService
                         ->BalanceChangeBuilder(ResourceFor(ticket->GetZuraResourceId()), 0,
                                                ticket->GetRewardCount(), totalTicketsEarned)
                         .Build())
      .ReasonForBonus(ticket->reasonForBonus())
      .Send();
}

void ZuraService::SendWinStreakEventSpecialAwardedItemAction(const std::string& boostZuraResourceId,
                                                             const std::string& eventZuraId,
                                                             int milestoneNumber) {
  if (!_analyticsService) return;
  // The prefix gives a boost handed out at the start an id of its own, so "rocket" is reported as
  // "starting_rocket" and not mixed with the plain boost.
  const auto resource =
      MakeResource("starting_" + boostZuraResourceId, event::ResourceClass::Consumable,
                   event::ResourceUsageType::Deferrable);
  _analyticsService->ItemActionEventBuilder(event::Action::Bonus)
      .AddItemDeltas(
          _analyticsService->BalanceChangeBuilder(resource, 1, 0, GetBalance(resource)).Build())
      .ReasonForBonus(EVENT_CATEGORY)
      .AddCustomData(kSubCategory, eventZuraId)
      .AddCustomData(kDescription, fmt::format("{}{}", EVENT_MILESTONE_PREFIX, milestoneNumber))
      .Send();
}

// Loading.

void ZuraService::SendMainMenuLoadingStartEvent() {
  if (!_analyticsService) return;
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::Start, {},
               {{kCategory, "loading"}, {kSubCategory, "main_menu"}});
}

void ZuraService::SendMainMenuLoadingCompleteEvent() {
  if (!_analyticsService) return;
  // This is the clock's own reading and not a difference from the start event: the time since the
  // unscaled clock's zero, in milliseconds. At 12.5 seconds it is 12500.
  const float milliseconds = static_cast<float>(Time::PreciseUnscaledNow() * 1000);
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::End, {},
               {{kCategory, "loading"},
                {kSubCategory, "main_menu"},
                {"total_time", engine::FormatValue(milliseconds, {}, engine::Culture::Current())}});
}

void ZuraService::SendDownloadWallLoadingStartEvent() {
  // Taken before the check for the service, so the start is remembered even when no record can be
  // sent, and a completion sent later still measures from the right moment.
  gDownloadWallStart = Time::PreciseUnscaledNow();
  if (!_analyticsService) return;
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::Start, {},
               {{kCategory, "loading"}, {kSubCategory, "download_wall"}});
}

void ZuraService::SendDownloadWallLoadingCompleteEvent() {
  if (!_analyticsService) return;
  // The difference is taken in double and narrowed afterwards, which keeps precision when the
  // clock is large. A start at 4.0 and an end at 6.5 seconds give 2500. The start call must have
  // run first, or the time counts from the clock's zero.
  const auto milliseconds =
      static_cast<float>((Time::PreciseUnscaledNow() - gDownloadWallStart) * 1000);
  SendProgress(*_analyticsService, event::TaskType::Other, event::GameTaskTimeline::End, {},
               {{kCategory, "loading"},
                {kSubCategory, "download_wall"},
                {"total_time", engine::FormatValue(milliseconds, {}, engine::Culture::Current())}});
}

// Rounds.

void ZuraService::SendRoundStartEvent(int levelNumber, const std::string& screenContext) {
  // The id is made and stored on the board before the check for the service, so a round has its id
  // even when analytics is off. The same value goes into the start record, and the end record must
  // be given it again.
  const Guid round = Guid::NewGuid();
  if (BlackBoard::IsInstanceValid()) BlackBoard::Instance()->RoundUUID = round;
  if (!_analyticsService) return;
  _analyticsService->RoundStartEventBuilder(event::UUID::Create(round))
      .AddCustomData("src", screenContext)
      .Send();
  // Tutorial steps follow the round's own record. The level number decides which step, if any,
  // this round stands for.
  SendTutorialSteps(
      [&](const auto& tutorial) { return tutorial.GetRoundStartFtueStep(levelNumber); });
}

// Closes the round. The id is a parameter and is not read from the board, so the caller must pass
// the one SendRoundStartEvent stored for the two records to match.
void ZuraService::SendRoundEndEvent(int levelNumber, int roundDuration, int attemptAtLevel,
                                    int roundInSession, event::ResultType resultType,
                                    std::shared_ptr<event::StockPile> moves, event::UUID roundUUID,
                                    bool hasWonPreviously, int appBackgroundedCount,
                                    const Custom& customData, Shared<IMatch3GameMode> gameMode) {
  if (!_analyticsService) return;
  // The stock of moves is given away here and must not be used afterwards.
  auto builder = _analyticsService->RoundEndEventBuilder(
      roundDuration, attemptAtLevel, roundInSession, resultType, std::move(moves), roundUUID);
  builder.HasWonPreviously(hasWonPreviously).AppBackgroundedCount(appBackgroundedCount);
  WithCustom(builder, customData);
  // Tags the round with its live event. Without a game mode, or with an empty id, the field is
  // left out. Inside this statement the name "event" is the string and hides the namespace alias.
  if (const std::string event = gameMode ? gameMode->liveEventId() : ""; !event.empty())
    builder.EventId(event);
  builder.Send();
  SendTutorialSteps(
      [&](const auto& tutorial) { return tutorial.GetRoundEndFtueStep(levelNumber); });
}

// Ads.

void ZuraService::SendAdEvent(const std::string& adEvent, const std::string& adType,
                              int adEventOrder, const std::string& adPlacement,
                              const std::string& adProvider,
                              std::optional<event::AppAdTimeline> timeline) {
  if (!_analyticsService) return;
  auto builder = _analyticsService->AppAdEventBuilder();
  // The kind, type and order of the ad travel as custom data; the order is a number and has to
  // become text first.
  builder.AddCustomData("adEvent", adEvent)
      .AddCustomData("adType", adType)
      .AddCustomData("adEventOrder", std::to_string(adEventOrder));
  // Timeline is optional: with no value the builder's own state is left alone.
  if (timeline) builder.Timeline(*timeline);
  // The placement is translated from text to the enumeration, so a name PlacementNamed does not
  // know is still sent, as Other.
  builder.Placement(PlacementNamed(adPlacement)).AdProvider(adProvider).Send();
}

namespace {

/// An ad's reward, and the ad that earned it, linked by the reward's event.
void SendAdReward(sdk::analytics::IAnalyticsService& analytics,
                  const ZuraService::Resource& resource, int debits, int credits, int balance,
                  const std::string& subCategory,
                  std::optional<std::pair<std::string, std::string>> placementAndProvider) {
  // The reward has to be sent first, because Send returns the id that the ad record below refers
  // to.
  const event::UUID reward =
      analytics.ItemActionEventBuilder(event::Action::AdsBonus)
          .AddItemDeltas(analytics.BalanceChangeBuilder(resource, debits, credits, balance).Build())
          .ReasonForBonus("rewarded_ads")
          .AddCustomData(kSubCategory, subCategory)
          .Send();
  // Consuming a reward shows no ad, so that caller passes no placement and the reward record
  // stands alone.
  if (!placementAndProvider) return;
  analytics.AppAdEventBuilder()
      .GameBonusEventUUID(reward)
      .Timeline(event::AppAdTimeline::Shown)
      .Placement(PlacementNamed(placementAndProvider->first))
      .AdProvider(placementAndProvider->second)
      .Send();
}

}  // namespace

// Credit and balance are the same number, since these moves are counted from zero for this ad.
// Receiving 5 moves gives debits 0, credits 5, balance 5.
void ZuraService::SendAdsBonusMovesReceivedEvent(int numMoves, const std::string& adPlacement,
                                                 const std::string& adProvider) {
  if (!_analyticsService) return;
  const auto moves = MakeResource(ids::StartingMoves, event::ResourceClass::Consumable,
                                  event::ResourceUsageType::Immediate);
  SendAdReward(*_analyticsService, moves, 0, numMoves, numMoves, ids::StartingMoves,
               std::pair(adPlacement, adProvider));
}

// The other half of the pair: the whole amount is used up at once. After 5 received, this sends
// debits 5, credits 0, balance 0. It must describe the resource just as the receiving side does
// for the two to cancel out.
void ZuraService::SendAdsBonusMovesConsumedEvent(int numMoves) {
  if (!_analyticsService) return;
  const auto moves = MakeResource(ids::StartingMoves, event::ResourceClass::Consumable,
                                  event::ResourceUsageType::Immediate);
  SendAdReward(*_analyticsService, moves, numMoves, 0, 0, ids::StartingMoves, std::nullopt);
}

// The reward is counted as a single unit, whatever the player gets in the end; the ad's location
// is the sub-category. It is marked Immediate, to be used right away.
void ZuraService::SendPreLevelAdsReceivedEvent(const std::string& adLocation,
                                               const std::string& adPlacement,
                                               const std::string& adProvider) {
  if (!_analyticsService) return;
  const auto reward = MakeResource(ids::PreLevelAdReward, event::ResourceClass::Consumable,
                                   event::ResourceUsageType::Immediate);
  SendAdReward(*_analyticsService, reward, 0, 1, 1, adLocation, std::pair(adPlacement, adProvider));
}

// Like the pre-level reward, but with its own resource and marked Deferrable, as it can be kept
// instead of being used at once.
void ZuraService::SendOutOfLivesAdsReceivedEvent(const std::string& adLocation,
                                                 const std::string& adPlacement,
                                                 const std::string& adProvider) {
  if (!_analyticsService) return;
  const auto reward = MakeResource(ids::OutOfLivesAdReward, event::ResourceClass::Consumable,
                                   event::ResourceUsageType::Deferrable);
  SendAdReward(*_analyticsService, reward, 0, 1, 1, adLocation, std::pair(adPlacement, adProvider));
}

// Rating.

void ZuraService::SendGameRateMeEventEnjoymentPopupDisplayed(int rating,
                                                             const std::string& triggerReason) {
  // Showing the popup does not take the player to the store, so that flag is fixed to false, and
  // the reason for asking is recorded here.
  if (!_analyticsService) return;
  _analyticsService->GameRateEventBuilder(rating)
      .TriggerReason(triggerReason)
      .SentToAppStore(false)
      .Send();
}

// The follow-up to the popup: it carries the rating again and says whether the player went to the
// store. There is no trigger reason, so that has to be read from the popup's record.
void ZuraService::SendGameRateMeEventGoToDeviceAppStore(int rating, bool didGo) {
  if (!_analyticsService) return;
  _analyticsService->GameRateEventBuilder(rating).SentToAppStore(didGo).Send();
}

}  // namespace quillmoor
