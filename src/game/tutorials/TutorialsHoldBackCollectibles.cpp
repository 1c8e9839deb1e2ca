#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/startup/boot/GameManager.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/TutorialTrigger.h"

namespace quillmoor {
namespace {

/// A level that opens with a tutorial still to be finished gets no collectibles: they would fall
/// among the pieces the tutorial teaches.
bool LevelHasTutorialToCome(const std::string& level) {
  const Ref<GameManager> game = GameManager::Instance();
  const Ref<TutorialLoader> tutorials = game ? game->tutorialLoader : nullptr;
  if (!tutorials) return false;
  const auto kind = TutorialTrigger::TriggerType::LevelId;
  return tutorials->TriggerHasTutorial(level, kind) &&
         !tutorials->HasUserCompletedExecutedTutorialTrigger(level, kind);
}

[[maybe_unused]] const bool kAnswers =
    (EventInstanceMatch3CollectibleSpawner::levelHasTutorialToCome = LevelHasTutorialToCome, true);

}  // namespace
}  // namespace quillmoor
