#pragma once

#include <map>

#include "game/Game.h"
#include "game/save/record/LiveSlots.h"

namespace quillmoor {

class ABTestData;
class ABTestVariantCache;
class ABTestVariantData;
class ABTestVariantProvider;
class ConfigurablePopupService;

/// The player's experiments: which variant of each test the player is in, and the rewriting of
/// configuration objects in place with that variant's overrides. Owners hand their objects to
/// `PerformOverrides` before using them, and again on `VariantsLoaded` or `VariantsUpdated`.
class ABTestService : public Object {
 public:
  using Providers = std::vector<Shared<ABTestVariantProvider>>;

  /// Raised after every complete load of the variants.
  Event<> VariantsLoaded;
  /// Raised after a forced variant, and after the reload that follows a replaced save.
  Event<> VariantsUpdated;

  void Init(Providers providers, std::vector<Shared<ABTestData>> tests,
            Shared<SocialService> socialService, Shared<MemoryCard> memoryCard);
  void Init(Shared<ABTestVariantProvider> provider, std::vector<Shared<ABTestData>> tests,
            Shared<SocialService> socialService, Shared<MemoryCard> memoryCard) {
    Init(Providers{std::move(provider)}, std::move(tests), std::move(socialService),
         std::move(memoryCard));
  }

  /// Applies the player's variants to the object, test by test; nothing is undone.
  void PerformOverrides(Ref<Object> object);

  std::optional<std::string> GetPlayerVariantIdForTest(const ABTestData& test) const;
  std::optional<PlayerABTestVariant> GetPlayerVariantForTest(const ABTestData& test) const;
  Shared<ABTestVariantData> GetPlayerVariantData(const ABTestData& test) const;
  /// Forces the variant; none removes the player's variant of the test.
  void OverridePlayerABTestVariant(const ABTestData& test,
                                   const std::optional<std::string>& variantId);

  /// Adds the button of the A/B test window to the testers' panel.
  void OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel);

  const std::vector<Shared<ABTestData>>& abTests() const { return _abTests; }
  /// Whether this run's assignment has arrived.
  bool variantsHaveLoaded = false;

 private:
  void InitCommon(std::vector<Shared<ABTestData>> tests, Shared<SocialService> socialService,
                  Shared<MemoryCard> memoryCard);
  void LoadProviders();
  void OnProviderLoaded(Ref<ABTestVariantProvider> provider);
  void ReInitializeABTestService();
  void HandleOnABTestVariantFinished(PlayerABTestVariant variant);
  /// Offers the popups that finished variants name.
  void OnConfigurablePopupServiceInitialized(Shared<ConfigurablePopupService> service);

  std::vector<Shared<ABTestData>> _abTests;
  Providers variantProviders;
  int providersLoaded = 0;
  Shared<SocialService> socialService;
  Shared<MemoryCard> memoryCard;
  Shared<ABTestVariantCache> abTestVariantCache;
  bool notifyUpdateOnLoad = false;
  /// Variants whose end shows a configured popup, by variant id. Nothing adds to it yet.
  std::map<std::string, std::string> abTestsWithCustomFinish;
};

}  // namespace quillmoor
