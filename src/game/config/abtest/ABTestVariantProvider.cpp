/*
 * Fetches the player's variants from the backend and stages them in the save's cache, from which
 * the lookups answer. Load waits for a login if needed and calls the subclass's Fetch; a good
 * answer becomes a list of variants that goes through StageVariants, which also raises the event.
 * The subclasses differ in the request, in the id by which a test is known and in what follows an
 * error. The cache pointer is taken at construction, so a replaced save needs Refresh before the
 * next Load.
 */
#include "game/config/abtest/ABTestVariantProvider.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/backend/api/PlayFabApiRequest.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/config/abtest/ABTestData.h"
#include "game/config/abtest/ABTestVariantCache.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/environment/ServerEnvironmentManager.h"

namespace quillmoor {

CachedVariantProvider::CachedVariantProvider(Shared<IPlayFabAuthenticator> authenticator,
                                             Shared<MemoryCard> memoryCard,
                                             Shared<ServerEnvironmentManager> environment,
                                             Shared<PlayFabRequestService> requestService)
    : _authenticator(std::move(authenticator)),
      _memoryCard(std::move(memoryCard)),
      _cache(_memoryCard ? _memoryCard->abTestVariantCache : nullptr),
      _environment(std::move(environment)),
      _requestService(std::move(requestService)) {}

void CachedVariantProvider::Load() {
  state = State::Loading;
  FetchAfterLogin();
}

void CachedVariantProvider::Refresh() { _cache = _memoryCard->abTestVariantCache; }

void CachedVariantProvider::OverridePlayerABTestVariant(
    const ABTestData& test, const std::optional<std::string>& variantId) {
  const auto testId = TestIdOf(test);
  // A test without an id, or a save without a cache, leaves the override without effect.
  if (testId && _cache) _cache->OverridePlayerABtestVariant(*testId, variantId);
}

std::optional<PlayerABTestVariant> CachedVariantProvider::GetPlayerVariantForTest(
    const ABTestData& test) const {
  const auto testId = TestIdOf(test);
  if (!testId || !_cache) return std::nullopt;
  const auto& variants = _cache->playerABTestVariants();
  const auto found = std::ranges::find(variants, *testId, &PlayerABTestVariant::parentAbTestId);
  return found == variants.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> CachedVariantProvider::GetPlayerVariantIdForTest(
    const ABTestData& test) const {
  const auto variant = GetPlayerVariantForTest(test);
  return variant ? std::optional(variant->id) : std::nullopt;
}

void CachedVariantProvider::FetchAfterLogin() {
  if (_authenticator->IsAuthenticated()) return Fetch();
  _authenticator->OnLoginSuccess.Add(this, [this](const PlayFabResult&) {
    // Unhooks first, so that a later login doesn't fetch a second time.
    _authenticator->OnLoginSuccess.RemoveAll(this);
    Fetch();
  });
}

void CachedVariantProvider::StageVariants(const std::vector<PlayerABTestVariant>& variants) {
  // State and cache are settled before the event, because the service may apply the staged
  // variants while handling it.
  state = State::Loaded;
  _cache->StageVariants(variants);
  OnVariantsLoaded();
}

void PlayFabExperimentsVariantProvider::Refresh() {
  CachedVariantProvider::Refresh();
  fetchABTestVariantsRetryCount = 0;
}

std::optional<std::string> PlayFabExperimentsVariantProvider::TestIdOf(
    const ABTestData& test) const {
  // The assignment's variables carry this same name, so the lookup needs no environment.
  return test.zuraId;
}

void PlayFabExperimentsVariantProvider::Fetch() {
  _requestService->GetTreatmentAssignment(
      {Bind(this, &PlayFabExperimentsVariantProvider::OnSuccess),
       Bind(this, &PlayFabExperimentsVariantProvider::OnError)});
}

void PlayFabExperimentsVariantProvider::OnSuccess(const PlayFabResult& result) {
  // An answer without an assignment assigns nothing.
  ABTestVariantCache::Variants variants;
  const Json& variables = result.Data["TreatmentAssignment"]["Variables"];
  for (const Json& variable : variables.IsArray() ? variables.Items() : Json().Items()) {
    // A variable named "shop" with the value "b" becomes variant "b" of test "shop", not forced.
    // One whose name isn't a string is skipped, as no test could be matched to it.
    if (variable["Name"].IsString())
      variants.push_back({variable["Value"].StringOr(), variable["Name"].AsString(), false});
  }
  StageVariants(variants);
}

void PlayFabExperimentsVariantProvider::OnError(const PlayFabError& error) {
  state = State::Error;
  Log::Warning("The experiment assignment failed: {}", error.ErrorMessage);
  // The count rises before each retry, so a first request and three retries make four failures
  // before it gives up. A player who is no longer logged in gets no retry. Refresh sets the count
  // back to zero.
  if (!_authenticator->IsAuthenticated() || fetchABTestVariantsRetryCount >= MaxRetries) return;
  ++fetchABTestVariantsRetryCount;
  tween::DelayedCall(this, RetryDelaySeconds, [this] { Fetch(); }).Unscaled();
}

std::optional<std::string> PlayFabABTestVariantProvider::TestIdOf(const ABTestData& test) const {
  const int environment = static_cast<int>(_environment->GetEnvironment());
  // The first entry for the current environment wins. A test with no entry has no id here, so
  // lookups find no variant for it.
  const auto found =
      std::ranges::find(test.ids, environment, &ABTestData::IdAndEnvironment::environment);
  return found == test.ids.end() ? std::nullopt : std::optional(found->id);
}

void PlayFabABTestVariantProvider::Fetch() {
  constexpr PlayFabOperation GetPlayerSegments{"Client/GetPlayerSegments"};
  const auto onSuccess = [this](const PlayFabResult& result) {
    ABTestVariantCache::Variants variants;
    const Json& segments = result.Data["Segments"];
    // The segment's own id becomes the variant and its parent the test, which must equal the id
    // that TestIdOf gives.
    for (const Json& segment : segments.IsArray() ? segments.Items() : Json().Items())
      variants.push_back({segment["Id"].StringOr(), segment["ParentTestId"].StringOr(), false});
    StageVariants(variants);
  };
  // An error only sets the state: this provider doesn't retry, and its listeners hear nothing.
  MakeShared<PlayFabApiRequest>(
      _authenticator, GetPlayerSegments, Json::Object(),
      PlayFabHandlers{Bind(this, onSuccess),
                      Bind(this, [this](const PlayFabError&) { state = State::Error; })})
      ->Execute();
}

}  // namespace quillmoor
