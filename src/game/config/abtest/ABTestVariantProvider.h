#pragma once

#include "game/Game.h"
#include "game/save/record/LiveSlots.h"

namespace quillmoor {

class ABTestData;
class ABTestVariantCache;
class IPlayFabAuthenticator;
class ServerEnvironmentManager;
struct PlayFabError;
struct PlayFabResult;

/// Fetches the player's variants and stages them in the save's cache.
class ABTestVariantProvider : public Object {
 public:
  enum class State { Uninitialized, Loading, Loaded, Error };

  virtual void Load() = 0;
  /// Before a reload: takes the save's current cache.
  virtual void Refresh() = 0;
  /// Records a forced variant; none removes the test's variant.
  virtual void OverridePlayerABTestVariant(const ABTestData& test,
                                           const std::optional<std::string>& variantId) = 0;
  virtual std::optional<PlayerABTestVariant> GetPlayerVariantForTest(
      const ABTestData& test) const = 0;
  virtual std::optional<std::string> GetPlayerVariantIdForTest(const ABTestData& test) const = 0;

  State GetState() const { return state; }

  /// Raised once the variants are staged; never after an error.
  Event<Ref<ABTestVariantProvider>> VariantsLoaded;

 protected:
  void OnVariantsLoaded() { VariantsLoaded(this); }

  State state = State::Uninitialized;
};

/// A provider whose tests are known by the backend's id in the current environment, or by their
/// own. It loads by fetching once the player is logged in.
class CachedVariantProvider : public ABTestVariantProvider {
 public:
  CachedVariantProvider(Shared<IPlayFabAuthenticator> authenticator, Shared<MemoryCard> memoryCard,
                        Shared<ServerEnvironmentManager> environment,
                        Shared<PlayFabRequestService> requestService);

  void Load() override;
  void Refresh() override;
  void OverridePlayerABTestVariant(const ABTestData& test,
                                   const std::optional<std::string>& variantId) override;
  std::optional<PlayerABTestVariant> GetPlayerVariantForTest(const ABTestData& test) const override;
  std::optional<std::string> GetPlayerVariantIdForTest(const ABTestData& test) const override;

 protected:
  /// The name under which the cache knows the test; none when it has none.
  virtual std::optional<std::string> TestIdOf(const ABTestData& test) const = 0;
  /// Fetches now, or after the next login.
  void FetchAfterLogin();
  virtual void Fetch() = 0;
  /// A fetch's answer: stages the variants and tells the listeners.
  void StageVariants(const std::vector<PlayerABTestVariant>& variants);

  Shared<IPlayFabAuthenticator> _authenticator;
  Shared<MemoryCard> _memoryCard;
  Shared<ABTestVariantCache> _cache;
  Shared<ServerEnvironmentManager> _environment;
  Shared<PlayFabRequestService> _requestService;
};

/// The provider in use: the backend's treatment assignment, one variable for each test.
class PlayFabExperimentsVariantProvider : public CachedVariantProvider {
 public:
  static constexpr int MaxRetries = 3;
  static constexpr float RetryDelaySeconds = 0.5f;

  using CachedVariantProvider::CachedVariantProvider;

  /// Also gives the next fetch its retries again.
  void Refresh() override;

 protected:
  std::optional<std::string> TestIdOf(const ABTestData& test) const override;
  void Fetch() override;

 private:
  void OnSuccess(const PlayFabResult& result);
  void OnError(const PlayFabError& error);

  int fetchABTestVariantsRetryCount = 0;
};

/// Reads the player's backend segments, each of which names a test and its variant. Complete, but
/// the game uses the treatment assignment instead.
class PlayFabABTestVariantProvider : public CachedVariantProvider {
 public:
  using CachedVariantProvider::CachedVariantProvider;

 protected:
  std::optional<std::string> TestIdOf(const ABTestData& test) const override;
  void Fetch() override;
};

}  // namespace quillmoor
