#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/tutorials/TutorialLoader.h"

namespace quillmoor {
namespace {

/// A level that opens with a tutorial still to be finished gets no collectibles: they would fall
/// among the pieces the tutorial teaches.
bool LevelHasTutorialToCome(const std::string& level) {
  const Ref<TutorialLoader> tutorials = TutorialLoader::OfGame();
  return tutorials && tutorials->levelHasTutorialToCome(level);
}

[[maybe_unused]] const bool kAnswers =
    (EventInstanceMatch3CollectibleSpawner::levelHasTutorialToCome = LevelHasTutorialToCome, true);

}  // namespace
}  // namespace quillmoor
