/*
 * Looks up a round's tunings and swap timings by exact asset name, with the same linear search for
 * both lists.
 */
#include "game/match3/matching/RoundConfiguration.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/matching/swap/BoardAnimations.h"

namespace quillmoor {
namespace {

template <class T>
Shared<T> FindByName(const std::vector<Shared<T>>& assets, std::string_view name) {
  // Empty entries are passed over, and the first of several assets with the same name wins.
  const auto found =
      std::ranges::find_if(assets, [=](const auto& a) { return a && a->name == name; });
  // An unknown name gives null, which callers have to expect.
  return found == assets.end() ? nullptr : *found;
}

}  // namespace

ENGINE_DESCRIBE(RoundConfiguration) { ENGINE_FIELDS(roundConfigs, animationRoundConfigs); }

Shared<Match3Configuration> RoundConfiguration::GetRoundConfiguration(
    std::string_view configName) const {
  return FindByName(roundConfigs, configName);
}

Shared<BoardAnimationsData> RoundConfiguration::GetAnimationConfiguration(
    std::string_view configName) const {
  return FindByName(animationRoundConfigs, configName);
}

}  // namespace quillmoor
