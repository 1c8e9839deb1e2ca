/*
 * Loads the player's variants through a set of providers and rewrites configuration objects with
 * the overrides of those variants. Init keeps the enabled tests, hooks the events and starts the
 * providers; the last provider to report makes the service apply the staged variants to the save's
 * cache, and then the listeners are told. PerformOverrides asks the same providers for the
 * player's variant of a test. A replaced save runs the load again on its own cache, with the count
 * of reports and the loaded flag reset.
 */
#include "game/config/abtest/ABTestService.h"

#include <algorithm>

#include "engine/assets/Assets.h"

#include "game/config/abtest/ABTestData.h"
#include "game/config/abtest/ABTestVariantCache.h"
#include "game/config/abtest/ABTestVariantProvider.h"
#include "game/config/abtest/constraints/Constraint.h"
#include "game/debug/panel/Match3SystemInformation.h"
#include "game/debug/panel/Match3SystemInformationPage.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/ui/screens/popups/configurable/ConfigurablePopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/Device.h"

namespace quillmoor {

void ABTestService::Init(Providers providers, std::vector<Shared<ABTestData>> tests,
                         Shared<SocialService> social, Shared<MemoryCard> card) {
  InitCommon(std::move(tests), std::move(social), std::move(card));
  // Must be in place before loading starts, because OnProviderLoaded compares its count with the
  // size of this list.
  variantProviders = std::move(providers);
  LoadProviders();
}

void ABTestService::InitCommon(std::vector<Shared<ABTestData>> tests, Shared<SocialService> social,
                               Shared<MemoryCard> card) {
  socialService = std::move(social);
  memoryCard = std::move(card);
  if (platform::Device::DebugToolsEnabled()) {
    // Removing before adding keeps a single registration when Init runs again.
    Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Remove(
        this, &ABTestService::OnMatch3SystemInformationPressedOpen);
    Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Add(
        this, &ABTestService::OnMatch3SystemInformationPressedOpen);
  }
  abTestVariantCache = memoryCard ? memoryCard->abTestVariantCache : nullptr;
  if (abTestVariantCache) {
    abTestVariantCache->OnABTestVariantFinished.Remove(
        this, &ABTestService::HandleOnABTestVariantFinished);
    abTestVariantCache->OnABTestVariantFinished.Add(this,
                                                    &ABTestService::HandleOnABTestVariantFinished);
  }
  if (socialService) {
    socialService->OnSocialServiceMemoryCardUpdateOccured.Remove(
        this, &ABTestService::ReInitializeABTestService);
    socialService->OnSocialServiceMemoryCardUpdateOccured.Add(
        this, &ABTestService::ReInitializeABTestService);
  }
  _abTests.clear();
  for (auto& test : tests) {
    // Null and disabled tests drop out here, so later loops use the entries without a check. The
    // order of the list is kept and decides which override comes last.
    if (test && test->enabled) _abTests.push_back(std::move(test));
  }
  ConfigurablePopupService::OnConfigurablePopupServiceInitialized.Remove(
      this, &ABTestService::OnConfigurablePopupServiceInitialized);
  ConfigurablePopupService::OnConfigurablePopupServiceInitialized.Add(
      this, &ABTestService::OnConfigurablePopupServiceInitialized);
}

void ABTestService::OnConfigurablePopupServiceInitialized(
    Shared<ConfigurablePopupService> service) {
  ConfigurablePopupService::OnConfigurablePopupServiceInitialized.Remove(
      this, &ABTestService::OnConfigurablePopupServiceInitialized);
  if (!abTestVariantCache || !service) return;
  for (const PlayerABTestVariant& variant : abTestVariantCache->finishedABTestVariants()) {
    const auto address = abTestsWithCustomFinish.find(variant.id);
    if (address == abTestsWithCustomFinish.end()) continue;
    Assets::Load<ConfigurablePopupInfoConfig>(address->second)
        .Then(this, [service](Shared<ConfigurablePopupInfoConfig> config) {
          if (config) service->AddProvider(config);
        });
  }
}

void ABTestService::LoadProviders() {
  // Walks a copy, so the loop stays valid if a handler that runs during Load changes the list. The
  // handler is added before Load, since an answer that came at once would otherwise be missed.
  for (const auto& provider : Providers(variantProviders)) {
    provider->VariantsLoaded.Add(this, &ABTestService::OnProviderLoaded);
    provider->Load();
  }
}

void ABTestService::OnProviderLoaded(Ref<ABTestVariantProvider> provider) {
  provider->VariantsLoaded.Remove(this, &ABTestService::OnProviderLoaded);
  // With two providers, the first report gives 1 and returns, the second gives 2 and goes on. A
  // provider that fails doesn't report, so the load stays incomplete until it succeeds.
  if (++providersLoaded != static_cast<int>(variantProviders.size())) return;
  // The cache must hold the new variants before the events, whose listeners may call
  // PerformOverrides at once.
  if (abTestVariantCache) abTestVariantCache->ApplyStagedVariantsToCache();
  variantsHaveLoaded = true;
  VariantsLoaded();
  if (notifyUpdateOnLoad) {
    // Cleared before the event, so that a reload started by a listener keeps its own request.
    notifyUpdateOnLoad = false;
    VariantsUpdated();
  }
}

void ABTestService::ReInitializeABTestService() {
  variantsHaveLoaded = false;
  providersLoaded = 0;
  if (abTestVariantCache) {
    abTestVariantCache->OnABTestVariantFinished.Remove(
        this, &ABTestService::HandleOnABTestVariantFinished);
  }
  abTestVariantCache = memoryCard->abTestVariantCache;
  if (abTestVariantCache) {
    abTestVariantCache->OnABTestVariantFinished.Add(this,
                                                    &ABTestService::HandleOnABTestVariantFinished);
  }
  // Without providers no report would arrive to raise the event.
  if (variantProviders.empty()) return VariantsUpdated();
  notifyUpdateOnLoad = true;
  // The providers switch to the save's current cache before loading, so that their answers are
  // staged where this service applies them.
  for (const auto& provider : variantProviders) provider->Refresh();
  LoadProviders();
}

void ABTestService::HandleOnABTestVariantFinished(PlayerABTestVariant variant) {
  if (!abTestsWithCustomFinish.contains(variant.id) || !abTestVariantCache) return;
  auto& finished = abTestVariantCache->finishedABTestVariants();
  const bool known = std::ranges::any_of(finished, [&](const PlayerABTestVariant& entry) {
    return entry.id == variant.id && entry.parentAbTestId == variant.parentAbTestId;
  });
  if (!known) finished.push_back(std::move(variant));
}

void ABTestService::PerformOverrides(Ref<Object> object) {
  if (!object) return;
  // Overrides run in list order on the same object, so where two tests set one field, the later
  // test wins. The copy keeps the loop valid if an override changes the list of tests.
  for (const Shared<ABTestData>& test : std::vector(_abTests)) {
    if (!Constraint::AllSatisfied(test->constraints)) continue;
    const Shared<ABTestVariantData> variant = GetPlayerVariantData(*test);
    if (!variant) continue;
    for (const auto& override : variant->overrides) {
      if (override && override->DoesOverrideData(object) &&
          Constraint::AllSatisfied(override->constraints)) {
        override->PerformOverrides(object);
      }
    }
  }
}

std::optional<std::string> ABTestService::GetPlayerVariantIdForTest(const ABTestData& test) const {
  for (const auto& provider : variantProviders) {
    const auto id = provider->GetPlayerVariantIdForTest(test);
    // An empty id counts as no answer and passes the question on: "" from the first provider and
    // "b" from the second give "b". GetPlayerVariantForTest instead stops at the first record,
    // whatever its id.
    if (id && !id->empty()) return id;
  }
  return std::nullopt;
}

std::optional<PlayerABTestVariant> ABTestService::GetPlayerVariantForTest(
    const ABTestData& test) const {
  for (const auto& provider : variantProviders) {
    if (auto variant = provider->GetPlayerVariantForTest(test)) return variant;
  }
  return std::nullopt;
}

Shared<ABTestVariantData> ABTestService::GetPlayerVariantData(const ABTestData& test) const {
  const auto id = GetPlayerVariantIdForTest(test);
  if (!id) return nullptr;
  const auto found = std::ranges::find_if(
      test.variantData, [&](const auto& variant) { return variant && variant->zuraId == *id; });
  // An id that the test's data doesn't list gives null, and PerformOverrides then skips the test.
  return found == test.variantData.end() ? nullptr : *found;
}

void ABTestService::OverridePlayerABTestVariant(const ABTestData& test,
                                                const std::optional<std::string>& variantId) {
  for (const auto& provider : variantProviders)
    provider->OverridePlayerABTestVariant(test, variantId);
  VariantsUpdated();
}

void ABTestService::OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel) {
  if (const auto home = panel->GetHomePage()) {
    home->AddInformationButton(
        "A/B Tests",
        [](Ref<Match3SystemInformationButton>) {
          WindowManager::Instance()->NavigateTo("ABTestDebugPopup", nullptr,
                                                NavigationActionPriority::ExecuteWhenReady);
        },
        true);
  }
}

}  // namespace quillmoor
