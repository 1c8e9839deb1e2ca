/*
 * Front for changing earlier decoration picks, sitting between the buttons and bubbles on screen
 * and the states that run the flow. Presses and bubble taps enter through small forwarding methods
 * and leave as events, which the states subscribe to while they are in charge. In return the
 * states call the visibility methods here to swap the button, the exit button, the bubbles and the
 * other object groups. Each bubble travels with its quest in a bridge object, so a tap already
 * says which decoration question is meant.
 */
#pragma once

#include "game/Game.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/IMetaController.h"
#include "game/meta/world/chapters/ChapterType.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"

namespace quillmoor {

class DecoChoiceManager;
class InputEngineAction;
class MetaGameObjectGroupManager;
class PoiBubble;
class PoiBubbleConfigurator;
class PoiBuilder;
class PoiManager;
class PoiTrigger;
// Declared rather than included because RedecoStates.h includes this header; including it back
// would make a cycle.
class RedecoState;
class State;
class IDecoChoiceInventory;
// A scoped enum declared without its values still has a known size (int), so the pool below can
// hold one by value.
enum class PoiType;

/// Offers the change of earlier decoration picks: it shows the re-decoration button when the rules
/// allow it, and while the mode is on puts a bubble on every spot that can change.
class RedecoManager : public Component, public IHideable, public IMetaController {
  ENGINE_TYPE(RedecoManager, Component)

 public:
  /// Ties a shown bubble to its quest.
  class PoiBubbleQuestDataBridge : public Object {
   public:
    PoiBubbleQuestDataBridge(Ref<PoiBubble> poiBubble, Shared<QuestData> questData,
                             Action<Shared<PoiBubbleQuestDataBridge>> onBubbleSelectAction);

    void Release(Ref<Transform> parent);
    void ExitExecuted();
    void OnPoiBubbleAction(std::string action);

    Ref<PoiBubble> poiBubble;
    Shared<QuestData> questData;
    // Receives the bridge itself, so the listener gets bubble and quest together and needs no
    // lookup.
    Action<Shared<PoiBubbleQuestDataBridge>> onBubbleSelectAction;
    Ref<Transform> inactivePoiParent;
  };

  /// The bubbles of one chapter type, kept for reuse.
  class RedecoPoiPool : public Object {
   public:
    RedecoPoiPool(PoiType poiType, Ref<PoiBuilder> poiBuilder);

    Ref<PoiBubble> Acquire(Ref<PoiTrigger> trigger);
    void Release(Ref<PoiBubble> bubble);

    PoiType poiType;
    Ref<PoiBuilder> poiBuilder;
    Ref<PoiTrigger> activePoiTrigger;

   private:
    Ref<PoiBubble> CreateBubble();

    std::vector<Ref<PoiBubble>> _pool;
  };

  /// The button became shown and usable.
  static inline Event<> RedecoActivated;
  Event<Shared<RedecoState>> OnRedecoStateChanged;
  // IdleRedecoState listens just while it is enabled, so a press during the mode does not push a
  // second mode.
  Event<> OnRedecoButtonPress;
  // DisplayPoisRedecoState subscribes at the end of its setup and unsubscribes at the start of its
  // teardown.
  Event<> OnRedecoExitPress;
  // The listening state ignores a null bridge and one without quest data.
  Event<Shared<PoiBubbleQuestDataBridge>> OnRedecoActionStarted;

  Shared<RedecoState> GetCurrentState() const;
  Ref<DecoChoiceManager> GetDecoChoiceManager(const Shared<DecoQuestion>& question) const;
  Task<> LoadActiveDecoChoiceManagersAsync(Shared<ChapterData> chapter);
  void LoadActiveDecoChoiceManagers(Shared<ChapterData> chapter);
  Task<> ValidateInteractibleAsync();
  void ValidateInteractible();
  // Read by IdleRedecoState each time it is enabled, to decide whether the button shows.
  bool ShouldBeActive() const;
  // Awaited by the mode state, which ignores exit presses and bubble taps until the returned task
  // has finished.
  Task<> ChangeRedecoPoisVisibility(bool visible);
  // Called with false when the mode sets itself up and with true when it is left. The choice
  // window gets this same method as a callback, so its signature has to fit both uses.
  void ChangeExternalObjectGroupsVisibility(bool visible);
  void ChangeRedecoButtonVisibility(bool visible);
  void ChangeExitButtonVisibility(bool visible);
  void ChangeButtonInteractibleState(Ref<InputEngineAction> button, bool value);

  bool isHidden() const override;
  void Show() override;
  void Hide() override;
  void Initialize() override;
  void Release() override;

  void RedecoButtonPress() { OnRedecoButtonPress(); }
  void RedecoExitButtonPress() { OnRedecoExitPress(); }
  // Has the signature of the bridge's callback and passes the tap on as an event, which keeps the
  // bubbles independent of the states.
  void OnBubbleSelectAction(Shared<PoiBubbleQuestDataBridge> bridge) {
    OnRedecoActionStarted(bridge);
  }

  // The states read the controller, the quest manager, the POI manager and the decoration service
  // directly, and test each for null before using it.
  Ref<MetaGameController> metaGameController;
  Ref<QuestManager> questManager;
  Ref<PoiManager> poiManager;
  Ref<PoiBuilder> poiBuilder;
  Shared<MetaGameObjectGroupManager> metaGameObjectGroupManager;
  Shared<MetaDecoService> metaDecoService;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Routine Setup();
  void TearDown();
  bool IsQuestValid(const Shared<QuestData>& questData) const;
  Shared<RedecoPoiPool> GetActivePoiPool() const;
  void CompletePoiConfiguratorSetup(const Shared<QuestData>& questData,
                                    PoiBubbleConfigurator& configurator,
                                    IDecoChoiceInventory& inventory) const;
  void OnChapterLocationLoadingStarted();
  void OnChapterLocationLoaded(Shared<ChapterData> chapter, Shared<ChapterLocation> location);
  void OnChapterLocationInitialized(Shared<ChapterData> chapter, Shared<ChapterLocation> location);
  void OnQuestFinished(Shared<Quest> quest);
  void OnStateChanged(Shared<State> state);

  std::string _minimumRoomRequired = "VaruriDirazo";
  int _minimumNumberOfStarSpentInRoom = 2;
  Ref<Transform> _inactivePoiBubbles;
  MetaGameObjectGroupsMask _metaGameObjectGroupsMask;
  float _poiHideDelay = 0;
  Ref<CanvasGroup> _redecoCanvasGroup;
  Ref<InputEngineAction> _redecoButton;
  Ref<InputEngineAction> _redecoExitButton;
  MetaGameObjectGroupsMask _objectGroupsToHideMask;
  MetaGameObjectGroupsMask _objectGroupsToHideIgnoreMask;
  Shared<PoiBubbleConfigurator> _preDecoStageConfiguratorVE;
  Shared<PoiBubbleConfigurator> _postDecoStageConfiguratorVE;

  Shared<MemoryCard> _memoryCard;
  bool _isInteractible = false;
  Shared<StateMachine> _redecoStateMachine;
  std::vector<Shared<QuestData>> _validQuests;
  OrderedMap<Shared<DecoQuestion>, Ref<DecoChoiceManager>> _decoChoiceManagers;
  OrderedMap<ChapterType, Shared<RedecoPoiPool>> _poiBubblesPoolDictionary;
  std::vector<Shared<PoiBubbleQuestDataBridge>> _activePoiBubbles;
};

}  // namespace quillmoor
