/*
 * Exercises a small decoration set: loading, price overrides, completeness, start dates, sorting
 * and lookups, and also the switching of parts in a variant. The fixture declares three choices
 * under one question and works on a clone of the set, while Choice returns the assets themselves,
 * so a price changed by loading the set can be read there. GetDecoChoices has content only between
 * a finished LoadDecoSet and the last matching Unload, so tests that need the choices step frames
 * until the load is done. Completeness is judged from an inventory by identifier and works without
 * a load.
 */
#include "game/meta/decoration/service/DecoSet.h"

#include "engine/assets/Assets.h"
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoChoiceSupport.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/model/DecoVariant.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

/// Two questions of a set, with prices, starting states and an override of one price.
class DecoSetTest : public EngineTest {
 protected:
  DecoSetTest() {
    // Names and prices are set against each other so that the sorting rules disagree: T_Dear costs
    // most but has the first name, and T_Locked costs least but is not for sale.
    AddContent(R"([
      {"asset": "T_Cheap", "type": "DecoChoice", "_uid": "T_Cheap", "decoChoiceIdentifier": "Cheap",
       "starCost": 5, "_startingState": "Purchasable", "displayNameKey": "b"},
      {"asset": "T_Dear", "type": "DecoChoice", "_uid": "T_Dear", "decoChoiceIdentifier": "Dear",
       "starCost": 20, "_startingState": "Purchasable", "displayNameKey": "a"},
      {"asset": "T_Locked", "type": "DecoChoice", "_uid": "T_Locked", "decoChoiceIdentifier": "Locked",
       "starCost": 1, "_startingState": "Locked", "displayNameKey": "c"},
      {"asset": "T_Question", "type": "DecoQuestion", "decoEventName": "T_Pick",
       "_decoChoices": ["T_Cheap", "T_Dear", "T_Locked"]},
      {"asset": "T_Prices", "type": "DecoSetChoicesOverrideData", "decoSetChoiceOverrides": [
         {"decoChoiceUID": "T_Dear", "decoChoiceStarCostOverride": 12}]},
      {"asset": "T_Set", "type": "DecoSet", "_uid": "T_Set", "_startDate": "2026-01-01T00:00:00Z",
       "decoChoicesReferences": [
         {"decoChoiceId": "T_Cheap", "decoQuestionReference": "T_Question", "decoChoiceReference": "T_Cheap"},
         {"decoChoiceId": "T_Dear", "decoQuestionReference": "T_Question", "decoChoiceReference": "T_Dear"},
         {"decoChoiceId": "T_Locked", "decoQuestionReference": "T_Question", "decoChoiceReference": "T_Locked"}]}])");
    set = Assets::Get<DecoSet>("T_Set")->CloneSet();
  }

  static Shared<DecoChoice> Choice(const char* name) { return Assets::Get<DecoChoice>(name); }

  Shared<DecoSet> set;
};

TEST_F(DecoSetTest, ASecondHolderWaitsForTheLoadAndKeepsTheContent) {
  Task<> first = set->LoadDecoSet(nullptr);
  Task<> second = set->LoadDecoSet(nullptr);
  // The second caller must not be told that the set is ready while the load begun by the first is
  // still under way.
  EXPECT_FALSE(second.IsDone());
  ASSERT_TRUE(StepUntil([&] { return first.IsDone() && second.IsDone(); }));
  EXPECT_TRUE(set->hasLoaded());
  EXPECT_EQ(set->GetDecoChoices().size(), 3u);
  // Two loads need two unloads: the first leaves the content for the remaining holder, and the
  // second clears it.
  set->Unload();
  EXPECT_EQ(set->GetDecoChoices().size(), 3u);
  set->Unload();
  EXPECT_TRUE(set->GetDecoChoices().empty());
  // A surplus unload changes nothing, and one load brings the content back.
  set->Unload();
  Task<> again = set->LoadDecoSet(nullptr);
  ASSERT_TRUE(StepUntil([&] { return again.IsDone(); }));
  EXPECT_EQ(set->GetDecoChoices().size(), 3u);
  // A single unload is enough here. Had the surplus one been remembered, holders and releases
  // would no longer match.
  set->Unload();
  EXPECT_TRUE(set->GetDecoChoices().empty());
}

TEST_F(DecoSetTest, AnOverrideKeyChangesOnlyTheChoicesItNamesAndSticks) {
  // The key names the override asset and has to be set before the load, which applies the prices.
  // T_Dear goes from 20 to 12, while T_Cheap has no entry and stays at 5.
  set->decoChoicesOverrideDataKey = "T_Prices";
  const auto inventory = MakeShared<DecoChoiceInventory>(nullptr);
  Task<> load = set->LoadDecoSet(nullptr);
  ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
  EXPECT_EQ(Choice("T_Dear")->starCost, 12);
  EXPECT_EQ(Choice("T_Cheap")->starCost, 5);
  EXPECT_EQ(set->GetDecoChoiceToQuestionDictionary().at(Choice("T_Cheap")),
            Assets::Get<DecoQuestion>("T_Question"));
}

TEST_F(DecoSetTest, TheCheapestChoiceForSaleIsTheFirstOfTheLowestPrice) {
  Task<> load = set->LoadDecoSet(nullptr);
  ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
  // T_Locked costs only 1 but is not for sale, so the lowest price that counts is 5. No service is
  // passed, so the starting states decide.
  EXPECT_EQ(set->GetCheapestDecoChoice(nullptr), Choice("T_Cheap"));
  // Now both choices for sale cost 5, and the one that comes first in the set must win.
  Choice("T_Dear")->starCost = 5;
  EXPECT_EQ(set->GetCheapestDecoChoice(nullptr), Choice("T_Cheap"));
}

TEST_F(DecoSetTest, ASetIsCompleteWhenEveryChoiceIsOwned) {
  const auto inventory = MakeShared<DecoChoiceInventory>(nullptr);
  EXPECT_FALSE(set->IsComplete(*inventory));
  // Two of three owned is not enough. Seen and Unlocked both count as owned, as the last step
  // shows with T_Locked.
  for (const char* uid : {"T_Cheap", "T_Dear"})
    inventory->SetDecoChoiceState(uid, DecoChoiceState::Seen);
  EXPECT_FALSE(set->IsComplete(*inventory));
  inventory->SetDecoChoiceState("T_Locked", DecoChoiceState::Unlocked);
  EXPECT_TRUE(set->IsComplete(*inventory));
}

TEST_F(DecoSetTest, ABadStartDateIsReportedAndCountsAsStarted) {
  AddContent(
      R"({"asset": "T_BadDate", "type": "DecoSet", "_uid": "T_BadDate", "_startDate": "soon"})");
  // MinValue lies before any time a clock can show, which is why a set with an unreadable date
  // counts as started.
  EXPECT_EQ(Assets::Get<DecoSet>("T_BadDate")->startDate(), DateTime::MinValue());
  EXPECT_TRUE(Logged("Incorrect Date Time string for T_BadDate: soon"));
}

TEST_F(DecoSetTest, ChoicesOrderByPayWallStateCostNameAndSetPosition) {
  using enum DecoChoiceSortingTechnique;
  Task<> load = set->LoadDecoSet(nullptr);
  ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
  const auto cheap = Choice("T_Cheap"), dear = Choice("T_Dear"), locked = Choice("T_Locked");
  // One comparison: expected is negative when a goes before b, positive when it goes after and 0
  // when neither leads.
  struct Case {
    Shared<DecoChoice> a, b;
    DecoChoiceSortingTechnique technique;
    int expected;
  };
  // Each rule but the last is tried by itself, so the same pair can turn round: T_Locked goes
  // after T_Cheap by pay wall, yet before it by cost, 1 against 5.
  for (const Case& each :
       std::vector<Case>{{locked, cheap, UsePayWall, 1},  // a choice behind the pay wall goes last
                         {cheap, locked, UsePayWall, -1},
                         {locked, locked, UsePayWall, 0},
                         {locked, cheap, UseStarCost, -1},  // cheaper first
                         {cheap, dear, UseName, 1},         // "b" after "a"
                         {dear, cheap, None, 1},            // by position in the set
                         {cheap, cheap, All, 0}}) {
    EXPECT_EQ(DecoChoiceSupport::CompareTo(each.a, each.b, set, each.technique), each.expected)
        << each.a->uid() << " " << each.b->uid() << " " << int(each.technique);
  }
  // Techniques combine as bits. 5 is 4 and 1 together, so the check must find UseStarCost in it
  // and must not find UsePurchaseStatus.
  EXPECT_TRUE(
      DecoChoiceSupport::IsValidSortingTechnique(DecoChoiceSortingTechnique(5), UseStarCost));
  EXPECT_FALSE(
      DecoChoiceSupport::IsValidSortingTechnique(DecoChoiceSortingTechnique(5), UsePurchaseStatus));
}

TEST_F(DecoSetTest, AQuestionFindsItsChoicesByIdentifier) {
  const auto question = Assets::Get<DecoQuestion>("T_Question");
  // The lookup goes by decoChoiceIdentifier, "Dear", and not by the asset name "T_Dear". An
  // unknown or empty identifier gives null and does not fall back to the default choice.
  EXPECT_EQ(question->GetDecoChoiceForId("Dear"), Choice("T_Dear"));
  EXPECT_EQ(question->GetDecoChoiceForId("Cancel"), nullptr);
  EXPECT_EQ(question->GetDecoChoiceForId(""), nullptr);
  EXPECT_EQ(question->GetDefaultDecoChoice(), Choice("T_Cheap"));
}

TEST_F(DecoSetTest, AVariantShowsTheFirstSetOfItsName) {
  AddContent(
      R"({"template": "T_Variant", "components": {"DecoVariant": {"_defaultSet": "Red", "_variants": [
      {"name": "Red", "parts": [{"node": "A"}, {"node": "B", "enabled": false}]},
      {"name": "Red", "parts": [{"node": "B"}]},
      {"name": "Blue", "parts": [{"node": "A", "enabled": false}]}]}},
    "children": {"A": {}, "B": {}}})");
  const auto object = Spawn("T_Variant");
  const auto variant = object->GetComponent<DecoVariant>();
  const auto a = object->transform->Find("A"), b = object->transform->Find("B");
  // The default set is shown on spawning. The first "Red" turns A on and B off; had the second
  // been used or merged in, B would be on.
  EXPECT_TRUE(a->sceneObject->ActiveSelf());
  EXPECT_FALSE(b->sceneObject->ActiveSelf());
  // A part without "enabled" is switched on, so "Blue" has to say false to turn A off. B was off
  // already.
  variant->ShowSet("Blue");
  EXPECT_FALSE(a->sceneObject->ActiveSelf());
  EXPECT_FALSE(b->sceneObject->ActiveSelf());
  // No set is called "Green", so the parts stay as "Blue" left them. A return to the default set
  // would turn A on again.
  variant->ShowSet("Green");
  EXPECT_FALSE(a->sceneObject->ActiveSelf());
}

}  // namespace
}  // namespace quillmoor
