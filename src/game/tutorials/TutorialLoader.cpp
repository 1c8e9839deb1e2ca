/*
 * Turns events from levels, windows, quests, rooms and the player's progress into a trigger id and
 * type, and runs at most one tutorial at a time for them. IsDue, or a stricter check for two of
 * the windows, asks whether an enabled trigger with a tutorial exists and is not yet in the save;
 * LoadTutorial then creates a system and runs it. Completion tears the system down and records the
 * trigger unless it repeats, while an abort or a lost level only tears it down. Init has to come
 * first, since nothing is due without trigger data.
 */
#include "game/tutorials/TutorialLoader.h"

#include <charconv>

#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "game/config/abtest/ABTestService.h"
#include "game/economy/prizes/PrizePopup.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/TutorialTriggerData.h"
#include "game/tutorials/actions/MetaActions.h"
#include "game/tutorials/core/TutorialData.h"
#include "game/tutorials/core/TutorialSystem.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

constexpr char kPreLevelPopup[] = "NivoraPreLevelPopup";
constexpr char kGrantRewardPopup[] = "GrantRewardPopup";
constexpr char kStoreFrontPopup[] = "DecoSetStoreFrontPopup";
constexpr char kEstateSection[] = "VESection";

Shared<save::Tutorials> SavedTutorials() {
  const auto card = Service::Get<MemoryCard>();
  return card ? card->tutorials : nullptr;
}

// The whole text has to be one number that fits an int: "12" gives 12, while "12a", " 12" and an
// empty text give nothing.
std::optional<int> ParseLevel(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Looks one level deep: a bundle counts when one of its direct prizes is coins, but a bundle
// inside a bundle is not opened.
bool HoldsCoins(const Shared<RewardData>& reward) {
  if (!reward) return false;
  if (reward->GetTransactionType() == TransactionType::Coin) return true;
  const auto prizes = reward.As<MultiPrizeRewardData>();
  return prizes && std::ranges::any_of(prizes->prizeRewardDatas, [](const auto& prize) {
           return prize && prize->GetTransactionType() == TransactionType::Coin;
         });
}

}  // namespace

ENGINE_DESCRIBE(TutorialLoader) { ENGINE_FIELDS(_tutorialSystemPrefab, tutorialLoaderActive); }

Ref<TutorialLoader> TutorialLoader::OfGame() {
  const Ref<GameManager> game = GameManager::IsInstanceValid() ? GameManager::Instance() : nullptr;
  return game ? game->tutorialLoader.As<TutorialLoader>() : nullptr;
}

void TutorialLoader::Init(Shared<TutorialTriggerData> triggerData) {
  _tutorialTriggerData = std::move(triggerData);
  _memoryCard = Service::Get<MemoryCard>();
  MetaGameController::MetaGameControllerPreInitialize.Add(
      this, &TutorialLoader::OnMetaGameControllerPreInitialize);
  Match3Logic::OnLevelLoaded.Add(this, &TutorialLoader::OnLevelLoaded);
  // Kept for the whole run: a loss ends whatever tutorial runs then, however many came before.
  Match3Logic::OnLoseGame.Add(this, &TutorialLoader::OnLoseGame);
  AddWindowShownSubscription();
  // Marks disabled triggers too, because triggers() does not filter them out. The data has to be
  // stored by now, or the list would be empty.
  if (Settings::GetBool(kAllDoneSetting) && _memoryCard && _memoryCard->tutorials) {
    for (const Shared<TutorialTrigger>& trigger : triggers())
      _memoryCard->tutorials->MarkTriggerExecuted(trigger->triggerId, trigger->triggerType);
  }
}

void TutorialLoader::OnDestroy() {
  RemoveAll(this, MetaGameController::MetaGameControllerPreInitialize, Match3Logic::OnLevelLoaded,
            Match3Logic::OnPlayingGame, Match3Logic::OnLoseGame, RedecoManager::RedecoActivated,
            MetaGameController::OnMinLevelReached);
  RemoveWindowShownSubscription();
}

void TutorialLoader::Update() {
  // A tutorial system taken without a word, as by a scene change, leaves nothing held.
  if (_runningTutorial && !_tutorialSystem) {
    // Until this flag is cleared, LoadTutorial turns every new trigger away. DestroyTutorialSystem
    // clears flag and system together, so this branch is reached only when the system went some
    // other way.
    _runningTutorial = false;
    TutorialSystem::RestoreInput();
  }
}

void TutorialLoader::AddWindowShownSubscription() {
  // The flag keeps a repeated call from subscribing twice. It stays false while there is no window
  // manager, so a later call can still succeed.
  if (_followingWindows || !WindowManager::IsInstanceValid()) return;
  WindowManager::Instance()->OnWindowShown.Add(this, &TutorialLoader::OnWindowShown);
  _followingWindows = true;
}

void TutorialLoader::RemoveWindowShownSubscription() {
  // The flag is cleared even when the window manager is already gone, so that a later subscription
  // is not refused.
  if (!std::exchange(_followingWindows, false) || !WindowManager::IsInstanceValid()) return;
  WindowManager::Instance()->OnWindowShown.Remove(this, &TutorialLoader::OnWindowShown);
}

std::vector<Shared<TutorialTrigger>> TutorialLoader::triggers() const {
  if (!_tutorialTriggerData) return {};
  // The overrides run on every call and on the shared trigger objects themselves, not on copies.
  // They are finished for all triggers before the list is built.
  if (const auto tests = Service::Get<ABTestService>()) {
    for (const Shared<TutorialTrigger>& trigger : _tutorialTriggerData->triggers) {
      if (trigger) tests->PerformOverrides(trigger);
    }
  }
  std::vector<Shared<TutorialTrigger>> all;
  for (const Shared<TutorialTrigger>& trigger : _tutorialTriggerData->triggers) {
    if (trigger) all.push_back(trigger);
  }
  return all;
}

// The first enabled match in list order wins. A disabled trigger is passed over, so it does not
// hide an enabled one with the same id and type further down.
Shared<TutorialTrigger> TutorialLoader::GetTutorialTrigger(const std::string& id, Type type) const {
  for (const Shared<TutorialTrigger>& trigger : triggers()) {
    if (trigger->triggerId == id && trigger->triggerType == type && trigger->enabled)
      return trigger;
  }
  return nullptr;
}

Shared<TutorialData> TutorialLoader::GetTutorialDataForTrigger(const std::string& id,
                                                               Type type) const {
  const Shared<TutorialTrigger> trigger = GetTutorialTrigger(id, type);
  return trigger ? trigger->tutorialData : nullptr;
}

bool TutorialLoader::TriggerHasTutorial(const std::string& id, Type type) const {
  return bool(GetTutorialDataForTrigger(id, type));
}

// Without a save the answer is no, so a trigger then counts as not yet done.
bool TutorialLoader::HasUserCompletedExecutedTutorialTrigger(const std::string& id,
                                                             Type type) const {
  const auto tutorials = SavedTutorials();
  return tutorials && tutorials->HasExecutedTrigger(id, type);
}

// A repeatable trigger is not recorded on completion and so remains due.
bool TutorialLoader::IsDue(const std::string& id, Type type) const {
  return TriggerHasTutorial(id, type) && !HasUserCompletedExecutedTutorialTrigger(id, type);
}

Shared<TutorialDependencies> TutorialLoader::GatherDependencies() const {
  auto dependencies = MakeShared<TutorialDependencies>();
  if (GameManager::IsInstanceValid())
    dependencies->scrimSystem = GameManager::Instance()->scrimSystem;
  return dependencies;
}

// Does not look at the save itself; callers check that first. A trigger that fires while a
// tutorial runs is dropped here, not queued, and has to fire again later.
void TutorialLoader::LoadTutorial(const std::string& triggerId, Type triggerType) {
  if (_runningTutorial) return;
  const Shared<TutorialData> data = GetTutorialDataForTrigger(triggerId, triggerType);
  if (!data) return;
  if (const int passed = PassedLevelItSendsTo(*data)) {
    // A player who went on through the levels before the trigger came has outgrown it: sent back
    // into a level long won, they would learn nothing and lose the way to their next level.
    Log::Info("Tutorial \"{}\" ({}) is left out: the player has passed its level {}", triggerId,
              EnumName(triggerType), passed);
    // Recorded as done although it never ran, so that it is not due at the next event. A
    // repeatable one is weighed afresh each time.
    const Shared<TutorialTrigger> trigger = GetTutorialTrigger(triggerId, triggerType);
    if (!trigger || !trigger->isRepeatable) MarkExecuted(triggerId, triggerType);
    return;
  }
  const Ref<TutorialSystem> system =
      _tutorialSystemPrefab ? Instantiate(_tutorialSystemPrefab) : nullptr;
  if (!system) {
    Log::Error("The tutorial loader has no tutorial system to run \"{}\"", triggerId);
    return;
  }
  // These fields are set before Run, because a tutorial that ends inside its own start calls
  // OnTutorialComplete at once, and that reads them.
  _runningTutorial = true;
  _tutorialSystem = system;
  _runningId = triggerId;
  _runningType = triggerType;
  _runningIsLevelTutorial = false;
  // Everything listens before the run: a tutorial may be over inside its own start.
  system->TutorialComplete.Add(this, &TutorialLoader::OnTutorialComplete);
  system->AbortTutorial.Add(this, &TutorialLoader::OnTutorialAbort);
  Log::Info("Tutorial \"{}\" ({}) starts", triggerId, EnumName(triggerType));
  system->Run(data, GatherDependencies());
}

// Returns the first level, in step order, that a setup action launches and the player has
// finished. Levels count from 1 and finished indices from 0: a launch of level 5 is passed once
// the farthest index is 4, and not yet at 3. Launches without a positive level number are skipped,
// so 0 can only mean that none was passed.
int TutorialLoader::PassedLevelItSendsTo(const TutorialData& data) const {
  if (!_memoryCard || !_memoryCard->planetProgression) return 0;
  for (const Shared<TutorialStepData>& step : data.tutorialSteps) {
    if (!step) continue;
    for (const Shared<TutorialActionData>& action : step->setupActions) {
      const auto launch = action.As<GoToMatch3TutorialActionData>();
      if (!launch || launch->levelNumber <= 0) continue;
      std::string map = launch->chapterName;
      // An action without a chapter name is measured against the current map; if that is unknown
      // too, it is left out of the check.
      if (map.empty() && BlackBoard::IsInstanceValid()) map = BlackBoard::Instance()->currentMap();
      if (map.empty()) continue;
      if (_memoryCard->planetProgression->FarthestLevelFinished(
              map, QuillmoorConstants::LEVEL_NODES) >= launch->levelNumber - 1)
        return launch->levelNumber;
    }
  }
  return 0;
}

// The member is emptied before the system is destroyed, so nothing reached from here still finds a
// running tutorial. The flag is cleared even if the system has already gone.
void TutorialLoader::DestroyTutorialSystem() {
  _runningTutorial = false;
  const Ref<TutorialSystem> system = std::exchange(_tutorialSystem, nullptr);
  if (!system) return;
  system->TutorialComplete.Remove(this, &TutorialLoader::OnTutorialComplete);
  system->AbortTutorial.Remove(this, &TutorialLoader::OnTutorialAbort);
  Destroy(system->sceneObject);
}

// Copies what ran before the teardown, since the next LoadTutorial overwrites those fields.
// LevelTutorialCompleted comes last: by then the save is written and the loader is free, so a
// listener may start another tutorial.
void TutorialLoader::OnTutorialComplete(Ref<TutorialSystem>) {
  const std::string id = _runningId;
  const Type type = _runningType;
  const bool levelTutorial = _runningIsLevelTutorial;
  DestroyTutorialSystem();
  Log::Info("Tutorial \"{}\" ({}) is done", id, EnumName(type));
  const Shared<TutorialTrigger> trigger = GetTutorialTrigger(id, type);
  // A trigger that can no longer be found, for example because it is now disabled, is recorded
  // like one that does not repeat.
  if (!trigger || !trigger->isRepeatable) MarkExecuted(id, type);
  if (levelTutorial) LevelTutorialCompleted();
}

// Nothing is recorded, so the same trigger is still due when it next fires. LevelTutorialCompleted
// is not raised either.
void TutorialLoader::OnTutorialAbort(Ref<TutorialSystem>) {
  Log::Info("Tutorial \"{}\" ({}) stops before its end", _runningId, EnumName(_runningType));
  DestroyTutorialSystem();
}

void TutorialLoader::MarkExecuted(const std::string& id, Type type) {
  if (const auto tutorials = SavedTutorials()) tutorials->MarkTriggerExecuted(id, type);
}

void TutorialLoader::LoadLevelTutorial(const std::string& levelName, Type type) {
  if (!IsDue(levelName, type)) return;
  LoadTutorial(levelName, type);
  // LoadTutorial may have refused, or the tutorial may already be over. Only one that is still
  // running under this id and type is announced, and only then will its completion raise
  // LevelTutorialCompleted.
  if (!_runningTutorial || _runningId != levelName || _runningType != type) return;
  _runningIsLevelTutorial = true;
  LevelTutorialLoaded();
}

void TutorialLoader::LoadTutorialFromLevelNodeInfo(Type type) {
  if (!BlackBoard::IsInstanceValid()) return;
  const Shared<LevelNodeInfo> node = BlackBoard::Instance()->levelNodeInfo;
  if (!node) return;
  LoadLevelTutorial(node->filename, type);
}

// A level tutorial waits for play to begin, not just for the level to load. Removing before adding
// keeps a single subscription when levels load twice without play between them.
void TutorialLoader::OnLevelLoaded() {
  _waitingForLevelTutorialTiming = true;
  Match3Logic::OnPlayingGame.Remove(this, &TutorialLoader::OnPlayingGame);
  Match3Logic::OnPlayingGame.Add(this, &TutorialLoader::OnPlayingGame);
}

// Handles the first start of play after a load and then unsubscribes, so later signals in the same
// level do nothing.
void TutorialLoader::OnPlayingGame() {
  Match3Logic::OnPlayingGame.Remove(this, &TutorialLoader::OnPlayingGame);
  if (!std::exchange(_waitingForLevelTutorialTiming, false)) return;
  LoadTutorialFromLevelNodeInfo(Type::LevelId);
}

void TutorialLoader::OnLoseGame() {
  if (!_tutorialSystem) return;
  const Ref<TutorialSystem> system = _tutorialSystem;
  // Unhooked first, so that an abort signal raised by the next call cannot run the teardown while
  // that call is still under way.
  system->AbortTutorial.Remove(this, &TutorialLoader::OnTutorialAbort);
  system->TutorialSystemAbort();
  DestroyTutorialSystem();
}

// Three windows have rules of their own and return early, so they never reach the general check at
// the end. For the pre-level popup the trigger id is the level's file name, not the window's id.
void TutorialLoader::OnWindowShown(Ref<Window> window) {
  if (!window) return;
  const std::string& id = window->windowId;
  if (id == kPreLevelPopup) {
    if (!BlackBoard::IsInstanceValid()) return;
    const Shared<LevelNodeInfo> node = BlackBoard::Instance()->levelNodeInfo;
    if (node && IsDue(node->filename, Type::PreLevel)) LoadTutorial(node->filename, Type::PreLevel);
    return;
  }
  if (id == kGrantRewardPopup) {
    if (IsFirstPrizeDue(window)) LoadTutorial(kGrantRewardPopup, Type::FirstTimePrize);
    return;
  }
  if (id == kStoreFrontPopup) {
    if (IsStoreFrontDue()) LoadTutorial(kStoreFrontPopup, Type::WindowShown);
    return;
  }
  if (IsDue(id, Type::WindowShown)) LoadTutorial(id, Type::WindowShown);
}

// The popup counts as seen if either trigger type was recorded for it. Otherwise its reward has to
// hold coins; a first prize without coins leaves the tutorial for a later popup.
bool TutorialLoader::IsFirstPrizeDue(Ref<Window> window) const {
  if (!TriggerHasTutorial(kGrantRewardPopup, Type::FirstTimePrize) ||
      HasUserCompletedExecutedTutorialTrigger(kGrantRewardPopup, Type::FirstTimePrize) ||
      HasUserCompletedExecutedTutorialTrigger(kGrantRewardPopup, Type::WindowShown))
    return false;
  const Ref<PrizePopup> popup = window->windowLogic.As<PrizePopup>();
  if (!popup || !popup->prizePopupConfig()) return false;
  return HoldsCoins(popup->prizePopupConfig()->rewardToGrant);
}

// Comes only after the estate tutorial is recorded and the save says that the player has left the
// place since. The last visited chapter also needs at least two sets, as one offers no choice.
bool TutorialLoader::IsStoreFrontDue() const {
  const auto tutorials = SavedTutorials();
  if (!tutorials || !TriggerHasTutorial(kStoreFrontPopup, Type::WindowShown) ||
      !HasUserCompletedExecutedTutorialTrigger(kEstateSection, Type::ChapterLocationLoaded) ||
      HasUserCompletedExecutedTutorialTrigger(kStoreFrontPopup, Type::WindowShown) ||
      !tutorials->leftVEAfterCompletingTutorial)
    return false;
  const auto decorations = Service::Get<MetaDecoService>();
  if (!decorations || !_metaGameController) return false;
  const std::string chapter = _metaGameController->lastVisitedChapterId();
  return decorations->GetDecoSetsForLocation(chapter, true, false).size() > 1;
}

void TutorialLoader::OnMetaGameControllerPreInitialize() {
  // Lets go of the previous controller while the member still points to it; after Find its events
  // could no longer be reached from here.
  FollowMetaGame(false);
  _metaGameController = MetaGameController::Find();
  FollowMetaGame(true);
}

// Removes every subscription before adding any, so repeated calls leave one of each. Without a
// controller the shared events are dropped as well and not followed again.
void TutorialLoader::FollowMetaGame(bool follow) {
  MetaGameController::OnMinLevelReached.Remove(this, &TutorialLoader::OnMinLevelReached);
  RedecoManager::RedecoActivated.Remove(this, &TutorialLoader::OnRedecoActivated);
  if (!_metaGameController) return;
  const Ref<MetaGameController> meta = _metaGameController;
  meta->OnChapterLocationLoaded.Remove(this, &TutorialLoader::OnChapterLocationLoaded);
  meta->OnChapterLocationInitialized.Remove(this, &TutorialLoader::OnChapterLocationInitialized);
  if (meta->questManager) {
    meta->questManager->OnQuestUnlocked.Remove(this, &TutorialLoader::OnQuestUnlocked);
    meta->questManager->OnQuestFinished.Remove(this, &TutorialLoader::OnQuestFinished);
  }
  if (!follow) return;
  meta->OnChapterLocationLoaded.Add(this, &TutorialLoader::OnChapterLocationLoaded);
  meta->OnChapterLocationInitialized.Add(this, &TutorialLoader::OnChapterLocationInitialized);
  MetaGameController::OnMinLevelReached.Add(this, &TutorialLoader::OnMinLevelReached);
  if (meta->questManager) {
    meta->questManager->OnQuestUnlocked.Add(this, &TutorialLoader::OnQuestUnlocked);
    meta->questManager->OnQuestFinished.Add(this, &TutorialLoader::OnQuestFinished);
  }
  RedecoManager::RedecoActivated.Add(this, &TutorialLoader::OnRedecoActivated);
}

// Quests take the level path with their uid as the trigger id, so they raise LevelTutorialLoaded
// and LevelTutorialCompleted too.
void TutorialLoader::OnQuestUnlocked(Shared<Quest> quest) {
  if (quest && quest->data) LoadLevelTutorial(quest->data->uid(), Type::QuestUnlocked);
}

void TutorialLoader::OnQuestFinished(Shared<Quest> quest) {
  if (quest && quest->data) LoadLevelTutorial(quest->data->uid(), Type::QuestFinished);
}

void TutorialLoader::OnChapterLocationLoaded(Shared<ChapterData> chapter, Shared<ChapterLocation>) {
  if (!chapter) return;
  std::string uid = chapter->uid();
  // Both sections share one trigger id, so finishing the tutorial in one settles it for the other.
  // IsStoreFrontDue asks for this same id.
  if (uid == "VESection1" || uid == "VESection2") uid = kEstateSection;
  if (IsDue(uid, Type::ChapterLocationLoaded)) LoadTutorial(uid, Type::ChapterLocationLoaded);
}

// The arguments are ignored: the trigger id comes from the level node still held by the
// blackboard.
void TutorialLoader::OnChapterLocationInitialized(Shared<ChapterData>, Shared<ChapterLocation>) {
  LoadTutorialFromLevelNodeInfo(Type::LoadMetaAfterLevel);
}

void TutorialLoader::OnMinLevelReached() {
  int playerLevel = 0;
  if (_memoryCard && _memoryCard->planetProgression) {
    const int last = _memoryCard->planetProgression->LastLevelIndexFinished(
        Match3LevelList::kPrimaryMap, "levelNodes");
    // The index counts from 0 and is negative when no level is finished: -1 gives level 0, and 9
    // gives level 10. A trigger "10" then qualifies, while "11" has to wait.
    playerLevel = last < 0 ? 0 : last + 1;
  }
  if (!_tutorialTriggerData) return;
  for (const Shared<TutorialTrigger>& trigger : _tutorialTriggerData->triggers) {
    if (!trigger || trigger->triggerType != Type::MinLevelReached) continue;
    const std::optional<int> level = ParseLevel(trigger->triggerId);
    if (!level || *level > playerLevel) continue;
    if (IsDue(trigger->triggerId, Type::MinLevelReached)) {
      LoadTutorial(trigger->triggerId, Type::MinLevelReached);
      // One tutorial per event. Other triggers that are due stay so until the event comes again.
      return;
    }
  }
}

void TutorialLoader::OnRedecoActivated() {
  if (!_metaGameController) return;
  const auto chapter = _metaGameController->lastVisitedChapter();
  // Only story rooms qualify; activation in another kind of chapter leaves the trigger due.
  if (!chapter || chapter->chapterType != ChapterType::StoryRoom) return;
  if (IsDue("", Type::RedecoActivated)) LoadTutorial("", Type::RedecoActivated);
}

void TutorialLoader::WaitForChapterLocationToLoad(std::string chapterDataUid) {
  StartRoutine(WaitThenLoadChapterLocation(std::move(chapterDataUid)));
}

// Whether the tutorial is due is asked after the wait, since the one that was running may have
// settled it. Nothing suspends between the last look at the flag and the load, so of two waiting
// rooms the second sees the first one's tutorial and goes on waiting.
Routine TutorialLoader::WaitThenLoadChapterLocation(std::string uid) {
  while (_runningTutorial) co_await NextFrame();
  if (IsDue(uid, Type::ChapterLocationLoaded)) LoadTutorial(uid, Type::ChapterLocationLoaded);
}

}  // namespace quillmoor
