/*
 * Checks how A/B tests choose a player's variant and how the chosen variant's overrides change
 * level records. The fixture loads a memory card and registers it globally, because the
 * constraints take no arguments. Each test that uses the service calls Init with its providers and
 * tests, and only then asks for variants or applies overrides. Variant answers come from in-memory
 * tables, so the results follow from what a test puts in them. The cache, the constraints, the
 * tutorial trigger override and the window path rule are called directly, without going through
 * the service.
 */
#include "engine/reflect/Describe.h"
#include "game/config/abtest/ABTestData.h"
#include "game/config/abtest/ABTestService.h"
#include "game/config/abtest/ABTestVariantCache.h"
#include "game/config/abtest/ABTestVariantProvider.h"
#include "game/config/abtest/constraints/Constraint.h"
#include "game/config/abtest/overrides/LevelOverrides.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/cloud/SocialService.h"
#include "game/tutorials/TutorialOverrides.h"
#include "game/tutorials/TutorialTrigger.h"

namespace quillmoor {

/// A level record of a class of its own, which overrides of level records do not accept.
class SpecialLevelInfo : public LevelInfo {
  ENGINE_TYPE(SpecialLevelInfo, LevelInfo)
};
ENGINE_DESCRIBE(SpecialLevelInfo) {}

namespace {

/// Answers from a table of test id to variant id.
class TableProvider : public ABTestVariantProvider {
 public:
  // Reports the load as finished inside the call, so variantsHaveLoaded is already true when Init
  // returns and no test has to wait for it.
  void Load() override { OnVariantsLoaded(); }
  void Refresh() override {}
  // Every call is counted, but the table changes only when an id is given. A call with no id
  // leaves the earlier answer in place.
  void OverridePlayerABTestVariant(const ABTestData& test,
                                   const std::optional<std::string>& id) override {
    ++forced;
    if (id) variants[test.zuraId] = *id;
  }
  std::optional<PlayerABTestVariant> GetPlayerVariantForTest(
      const ABTestData& test) const override {
    const auto found = variants.find(test.zuraId);
    if (found == variants.end()) return std::nullopt;
    return PlayerABTestVariant{found->second, test.zuraId, false};
  }
  // Goes through the full lookup so that the two queries cannot disagree about whether a test has
  // an answer.
  std::optional<std::string> GetPlayerVariantIdForTest(const ABTestData& test) const override {
    const auto variant = GetPlayerVariantForTest(test);
    return variant ? std::optional(variant->id) : std::nullopt;
  }

  std::map<std::string, std::string> variants;
  int forced = 0;
};

/// A level whose one board has a move limit of each of these.
template <class Level = LevelInfo>
Shared<Level> LevelWithMoves(std::initializer_list<int> limits) {
  const auto level = MakeShared<Level>();
  BoardInfo& board = level->boards.emplace_back();
  int index = 0;
  for (const int moves : limits) {
    const auto condition = MakeShared<LoseMovesSerializer>();
    condition->startMoves = moves;
    // The key is the position in the list as text, which MovesOf relies on. Limits {20, 30} are
    // stored under "0" and "1".
    board.LoseConditions[std::to_string(index++)] = condition;
  }
  return level;
}

// Works only on levels built by LevelWithMoves. The map's at throws for an index without a limit,
// and the cast result is used without a check.
int MovesOf(const LevelInfo& level, int index) {
  return level.boards[0]
      .LoseConditions.at(std::to_string(index))
      .As<LoseMovesSerializer>()
      ->startMoves;
}

// Builds a test with a single variant, "on", whose one override holds all the modifiers. It takes
// effect only for an id that the provider table maps to "on", which in the fixture is "moves".
Shared<ABTestData> MovesTest(
    std::string id, std::vector<LevelInfoABTestOverrideData::MoveCountModifier> modifiers) {
  const auto change = MakeShared<LevelInfoABTestOverrideData>();
  change->modifiers = std::move(modifiers);
  const auto variant = MakeShared<ABTestVariantData>();
  variant->zuraId = "on";
  variant->overrides = {change};
  const auto test = MakeShared<ABTestData>();
  test->zuraId = std::move(id);
  test->variantData = {variant};
  return test;
}

class ExperimentTest : public SaveTest {
 protected:
  // The member initialisers have already run here, so the provider exists before its table is
  // filled. The card is registered globally as well as kept, because the constraints have to find
  // it without being handed it.
  ExperimentTest() {
    Service::Set<MemoryCard>(_card = Load());
    _provider->variants = {{"moves", "on"}};
  }

  // May be called again within one test to replace the list of tests. No social service is passed,
  // so tests that need one call Init on the service themselves.
  void Init(std::vector<Shared<ABTestData>> tests) {
    _service->Init(ABTestService::Providers{_provider}, std::move(tests), nullptr, _card);
  }

  Shared<MemoryCard> _card;
  Shared<TableProvider> _provider = MakeShared<TableProvider>();
  Shared<ABTestService> _service = MakeShared<ABTestService>();
};

TEST_F(ExperimentTest, ModifiersApplyInTurnAndOnlyOnceToARecord) {
  // Each modifier is a lowest count, a highest count and a change, and the second sees the result
  // of the first. 20 lies in 15 to 25 and becomes 25, which the second range includes, giving 23.
  // 30 misses the first range and becomes 28.
  Init({MovesTest("moves", {{15, 25, 5}, {25, 35, -2}})});
  EXPECT_TRUE(_service->variantsHaveLoaded);
  const auto level = LevelWithMoves({20, 30});
  _service->PerformOverrides(level);
  // The second pass must leave the record alone. If it applied again, 23 would become 28 and then
  // 26, and 28 would become 26.
  _service->PerformOverrides(level);
  EXPECT_EQ(MovesOf(*level, 0), 23);
  EXPECT_EQ(MovesOf(*level, 1), 28);
}

TEST_F(ExperimentTest, DisabledTestsFailedConstraintsAndDerivedClassesChangeNothing) {
  // The three tests share an id but add 10, 20 and 30 moves, so a wrong total would show which of
  // them slipped through.
  const auto disabled = MovesTest("moves", {{1, 99, 10}});
  disabled->enabled = false;
  const auto outOfRange = MovesTest("moves", {{1, 99, 20}});
  const auto range = MakeShared<LevelRangeConstraint>();
  range->startingLevel = range->endingLevel = 500;
  outOfRange->constraints = {range};
  const auto overrideOutOfRange = MovesTest("moves", {{1, 99, 30}});
  // Here the constraint sits on the override and not on the test, so both places have to be
  // checked before anything changes.
  overrideOutOfRange->variantData[0]->overrides[0]->constraints = {range};
  Init({disabled, outOfRange, overrideOutOfRange});
  // Only the disabled test is dropped at Init. The two with failing constraints stay in the list,
  // since constraints are judged when overrides are performed.
  EXPECT_EQ(_service->abTests().size(), 2u);

  const auto level = LevelWithMoves({20});
  _service->PerformOverrides(level);
  EXPECT_EQ(MovesOf(*level, 0), 20);

  // This test would turn 20 into 25 on a plain LevelInfo. The record stays at 20 because its class
  // is derived, so the type has to match exactly.
  Init({MovesTest("moves", {{1, 99, 5}})});
  const auto special = LevelWithMoves<SpecialLevelInfo>({20});
  _service->PerformOverrides(special);
  EXPECT_EQ(MovesOf(*special, 0), 20);
}

TEST_F(ExperimentTest, TheFirstProviderWithAnAnswerDecides) {
  const auto second = MakeShared<TableProvider>();
  second->variants = {{"moves", "off"}, {"other", "b"}};
  _provider->variants = {{"moves", ""}, {"other", "a"}};
  // Providers are asked in list order. Both know "other", and the first one's "a" wins over "b",
  // while the answer for "moves" comes from the second provider.
  _service->Init(ABTestService::Providers{_provider, second}, {}, nullptr, _card);
  ABTestData moves, other;
  moves.zuraId = "moves";
  other.zuraId = "other";
  EXPECT_EQ(_service->GetPlayerVariantIdForTest(moves), "off");
  EXPECT_EQ(_service->GetPlayerVariantIdForTest(other), "a");

  int updates = 0;
  _service->VariantsUpdated.AddOwnerless([&] { ++updates; });
  _service->OverridePlayerABTestVariant(moves, "forced");
  // Forcing a variant is passed on to both providers, yet listeners hear of a single update.
  EXPECT_EQ(_provider->forced + second->forced, 2);
  EXPECT_EQ(updates, 1);
}

TEST_F(ExperimentTest, AReplacedSaveReloadsAndThenReportsAnUpdate) {
  const auto social = MakeShared<SocialService>();
  _service->Init(ABTestService::Providers{_provider}, {}, social, _card);
  std::string story;
  // The listeners are added after Init, so the first load is not in the story and "loaded" can
  // come only from the reload.
  _service->VariantsLoaded.AddOwnerless([&] { story += "loaded "; });
  _service->VariantsUpdated.AddOwnerless([&] { story += "updated "; });
  social->OnSocialServiceMemoryCardUpdateOccured();
  EXPECT_EQ(story, "loaded updated ");
  EXPECT_TRUE(_service->variantsHaveLoaded);
}

TEST_F(ExperimentTest, TheAssignmentReplacesAllButForcedVariants) {
  auto& cache = *_card->abTestVariantCache;
  // The fields are variant id, test id and whether the variant was forced. Test C therefore starts
  // with a forced variant, and tests A and B do not.
  cache.playerABTestVariants() = {{"x", "A", false}, {"z", "B", false}, {"q", "C", true}};
  std::vector<std::string> finished;
  cache.OnABTestVariantFinished.AddOwnerless(
      [&](PlayerABTestVariant variant) { finished.push_back(variant.id); });
  // Staging and applying are separate calls. For test A, "y" replaces "x" and the later "v" is
  // dropped as a second answer. "w" is dropped because the forced "q" holds test C. "z" has no
  // successor in test B and is reported as finished, whereas "x" is not, since its test goes on.
  cache.StageVariants({{"y", "A", false}, {"w", "C", false}, {"v", "A", false}});
  cache.ApplyStagedVariantsToCache();
  std::vector<std::string> ids;
  for (const auto& variant : cache.playerABTestVariants()) ids.push_back(variant.id);
  EXPECT_THAT(ids, testing::ElementsAre("y", "q"));
  EXPECT_THAT(finished, testing::ElementsAre("z"));
}

TEST_F(ExperimentTest, DaysSinceInstallCountOnTheUtcClockWhateverTheZone) {
  ASSERT_TRUE(WallClock::SetZone("Australia/Sydney"));
  // 16:00 UTC on 1 March is 03:00 on 2 March in Sydney, where summer time is eleven hours ahead.
  // Counting local dates would give one day since the install, and counting in UTC gives none.
  // Eight hours later it is midnight UTC and the first day is complete.
  WallClock::Set(DateTime(2027, 3, 1, 16, 0, 0, DateTimeKind::Utc));
  _card->user->SetTimeOfInitialGameInstall(DateTime(2027, 3, 1, 0, 0, 0, DateTimeKind::Utc));
  DaysSinceInstallConstraint constraint;
  constraint.minimumDaysSinceInstall = 0;
  EXPECT_TRUE(constraint.ConstraintSatisfied());
  constraint.minimumDaysSinceInstall = 1;
  EXPECT_FALSE(constraint.ConstraintSatisfied());  // Local time is already the next day.
  WallClock::Advance(TimeSpan::FromHours(8));
  EXPECT_TRUE(constraint.ConstraintSatisfied());
}

TEST_F(ExperimentTest, PayerAndInstallDateConstraints) {
  PayerConstraint nonPayer;
  EXPECT_TRUE(nonPayer.ConstraintSatisfied());
  // A payer constraint left at its defaults refuses only the status Payer. All passes as well.
  _card->store->SetPayerStatus(PayerStatus::All);
  EXPECT_TRUE(nonPayer.ConstraintSatisfied());
  _card->store->SetPayerStatus(PayerStatus::Payer);
  EXPECT_FALSE(nonPayer.ConstraintSatisfied());

  InstallAfterDateConstraint installed;
  // The date itself is included: an install at exactly midnight passes, and one an hour earlier
  // fails.
  installed._dateToInstallAfter = DateConstraint(DateTime(2027, 3, 1, 0, 0, 0, DateTimeKind::Utc));
  _card->user->SetTimeOfInitialGameInstall(DateTime(2027, 3, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_TRUE(installed.ConstraintSatisfied());
  _card->user->SetTimeOfInitialGameInstall(DateTime(2027, 2, 28, 23, 0, 0, DateTimeKind::Utc));
  EXPECT_FALSE(installed.ConstraintSatisfied());
}

TEST(TutorialOverrideTest, OnlyATriggerOfTheSameKindChanges) {
  TutorialABTestOverrideData change;
  change.triggerIdToOverride = "first-ripples";
  change.triggerOverride = MakeShared<TutorialTrigger>();
  change.triggerOverride->triggerId = "old-jetty";
  change.triggerOverride->enabled = false;
  const auto level = MakeShared<TutorialTrigger>();
  level->triggerId = "first-ripples";
  const auto window = MakeShared<TutorialTrigger>();
  window->triggerId = "first-ripples";
  window->triggerType = TutorialTrigger::TriggerType::WindowShown;
  for (const auto& trigger : {level, window}) {
    // Matching looks at the trigger id alone, so both triggers are accepted here. The kind is
    // compared later, inside PerformOverrides, which leaves the window trigger as it was. A true
    // answer therefore does not promise a change.
    ASSERT_TRUE(change.DoesOverrideData(trigger));
    change.PerformOverrides(trigger);
  }
  EXPECT_EQ(level->triggerId, "old-jetty");
  EXPECT_FALSE(level->enabled);
  EXPECT_EQ(window->triggerId, "first-ripples");
  EXPECT_TRUE(window->enabled);
}

TEST(WindowOverrideTest, TheTemplatePathRunsFromWindowsToTheExtension) {
  // The result starts at the Windows folder and drops the extension. The second path has no
  // Windows folder. The third has neither an extension nor a folder before Windows, and both give
  // no path.
  EXPECT_EQ(WindowABTestOverrideData::TemplatePathOf("Assets/Prefabs/Windows/Popups/Shop.prefab"),
            "Windows/Popups/Shop");
  EXPECT_EQ(WindowABTestOverrideData::TemplatePathOf("Assets/Prefabs/Popups/Shop.prefab"),
            std::nullopt);
  EXPECT_EQ(WindowABTestOverrideData::TemplatePathOf("Windows/Popups/Shop"), std::nullopt);
}

}  // namespace
}  // namespace quillmoor
