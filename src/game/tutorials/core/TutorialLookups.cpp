/*
 * Finds the game's managers, the open decoration window, active quests and level nodes for
 * tutorial code, keeping no state of its own. Cinematics and ActiveQuest start from MetaGame, and
 * DecoChoiceWindow from Windows. Links that may be missing are tested before they are followed,
 * and the answer is then none.
 */
#include "game/tutorials/core/TutorialLookups.h"

#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/core/TutorialData.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

Ref<Match3Manager> TutorialLookups::Match3() { return Match3Manager::Current(); }

Ref<WindowManager> TutorialLookups::Windows() {
  return WindowManager::IsInstanceValid() ? WindowManager::Instance() : nullptr;
}

Ref<MetaGameController> TutorialLookups::MetaGame() { return MetaGameController::Find(); }

Ref<CinematicManager> TutorialLookups::Cinematics() {
  const auto meta = MetaGame();
  return meta && meta->questManager ? meta->questManager->cinematicManager() : nullptr;
}

Ref<MetaGameDecoChoiceViewConfigurator> TutorialLookups::DecoChoiceWindow(
    const Shared<TutorialSystemData>& systemData) {
  const auto windows = Windows();
  // Without system data the id falls back to the name that TutorialSystemData itself starts with.
  const std::string windowId =
      systemData ? systemData->metaDecoWindowName() : "MetaGameDecoChoiceWindow";
  const auto window = windows ? windows->GetActiveWindow(windowId) : nullptr;
  return window ? window->windowViewConfigurator.As<MetaGameDecoChoiceViewConfigurator>() : nullptr;
}

Shared<Quest> TutorialLookups::ActiveQuest(const std::string& uid) {
  const auto meta = MetaGame();
  if (!meta || !meta->questManager) return nullptr;
  for (const Shared<Quest>& quest : meta->questManager->activeQuests()) {
    // Null quests and quests without data are passed over, so one incomplete entry does not end
    // the search.
    if (quest && quest->data && quest->data->uid() == uid) return quest;
  }
  return nullptr;
}

Shared<LevelNodeInfo> TutorialLookups::LevelNode(const std::string& map, int levelNumber) {
  if (!GameManager::IsInstanceValid()) return nullptr;
  const auto* list = GameManager::Instance()->gameChapters.Find(map);
  // An unknown map gives no entry, and a known one may hold an empty reference; both answer none.
  if (!list || !*list) return nullptr;
  const LevelNodeList& nodes = (*list)->levelNodes();
  // Levels count from 1 and the nodes from 0: with 30 nodes, level 30 is nodes[29], while 0 and 31
  // give none.
  if (levelNumber < 1 || levelNumber > int(nodes.size())) return nullptr;
  return nodes[levelNumber - 1];
}

}  // namespace quillmoor
