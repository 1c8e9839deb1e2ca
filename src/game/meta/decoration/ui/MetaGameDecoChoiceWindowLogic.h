#pragma once

#include "game/Game.h"
#include "game/meta/decoration/handlers/IDecoQuestionUI.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/world/chapters/ChapterType.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

class GameObjectActiveStateTracker;
class DecoChoiceUI;
class MetaDecoChoiceUIHandler;
class MetaSystemManager;
class ScrimSystem;
enum class DecoChoiceState;

/// The bubble of a spot's choices with its accept and cancel buttons. What a press means is the
/// decoration handlers' to decide; they drive the view through `IDecoQuestionUI`.
class MetaGameDecoChoiceViewConfigurator : public WindowViewConfigurator, public IDecoQuestionUI {
  ENGINE_TYPE(MetaGameDecoChoiceViewConfigurator, WindowViewConfigurator)

 public:
  /// One opening of the window.
  class DecoWindowConfiguration : public WindowViewConfiguration {
    ENGINE_TYPE(DecoWindowConfiguration, WindowViewConfiguration)

   public:
    DecoWindowConfiguration() = default;
    /// Takes the controller and the chapter's manager from the story world.
    DecoWindowConfiguration(Shared<DecoQuestion> decoQuestion,
                            Action<Shared<DecoChoice>, Shared<DecoChoice>> acceptAction,
                            Action<> cancelAction,
                            Action<bool> changeExternalObjectGroupsVisibility, bool sendAcceptEvent,
                            bool sendCancelEvent);

    /// Records the pick on the chapter's blackboard when asked to, then calls back.
    void SendAccept(const Shared<DecoChoice>& choice, const Shared<DecoChoice>& originalContext);
    void SendCancel();

    Shared<DecoQuestion> decoQuestion;
    Action<Shared<DecoChoice>, Shared<DecoChoice>> acceptAction;  ///< The chosen, the original.
    Action<> cancelAction;
    Action<bool> changeExternalObjectGroupsVisibility;
    bool sendAcceptEvent = false;
    bool sendCancelEvent = false;
    Ref<MetaGameController> metaGameController;
    Ref<MetaSystemManager> chapterManager;
  };

  Event<> OnAcceptanceCallback;
  Event<> OnCancellationCallback;
  Event<> OnDecoChoiceViewConfiguratorLoaded;

  void DynamicConfigure(Shared<WindowViewConfiguration> configuration) override;
  void ChangeWindowInteractiveState(bool interactive);
  void OnCancelButtonPressed();
  void OnAcceptButtonPressed();
  /// The back key: the cancel pressed, unless it is away (a tutorial can hold it) or not pressable.
  void OnBackPressed();
  /// The cancel button's and the back key's outcome.
  void ExecuteCancel();
  void ScrimChoiceBubble(Ref<ScrimSystem> scrimSystem);
  void ScrimAcceptButton(Ref<ScrimSystem> scrimSystem);

  Shared<MetaDecoChoiceUIHandler> GetCurrentDecoChoiceUIHandler() override;
  void CloseUI() override;
  void ReturnCancelEvent(Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice) override;
  void ReturnConfirmationEvent(Shared<DecoQuestion> decoQuestion,
                               Shared<DecoChoice> decoChoice) override;
  void HandleDecoSetProgression(Shared<DecoChoice> decoChoice) override {}
  void ChangeAcceptButtonVisibility(bool isVisible) override;
  void MarkSelection(Shared<DecoChoice> selectedDecoChoice) override;
  Ref<RectTransform> GetCelebrationAnchor() override { return _celebrationAnchor; }
  bool isHidden() const override;
  void Show() override;
  void Hide() override;

  bool inputEnabled = false;
  /// Whether this opening's choices are in the row.
  bool isLoaded() const { return _loaded; }

 protected:
  void OnDestroy() override;

 private:
  void Load(Shared<DecoQuestion> question);
  Task<> LoadWindow(Shared<DecoQuestion> question);
  void HandleDecoChoicePressed(Ref<DecoChoiceUI> element);
  void PlayPressEffect(Ref<Button> button);
  void Unsubscribe();

  Ref<Button> _cancelButton;
  Ref<Button> _acceptButton;
  Ref<GameObjectActiveStateTracker> _cancelButtonActiveStateTracker;
  Ref<GameObjectActiveStateTracker> _acceptButtonActiveStateTracker;
  std::string _onAcceptButtonPressedAudio;
  Ref<DecoChoiceBubbleUI> _decoChoiceBubbleUI;
  bool _shouldSort = false;
  OrderedMap<DecoQuestion::AnchorLocation, Ref<Transform>> _anchorLocationToAnchorDictionary;
  std::vector<Ref<CanvasGroup>> _contentCanvasGroups;
  Ref<RectTransform> _celebrationAnchor;

  Shared<DecoWindowConfiguration> _configuration;
  Shared<DecoQuestion> _decoQuestion;
  Shared<DecoChoice> _originalContext;
  bool _wasDecisionMade = false;
  bool _loaded = false;
  Shared<StateMachine> _decoUiStateMachine;
  Shared<IDecoChoiceBundleProvider> _bundleProvider;
  bool _subscribed = false;
};

/// The question's choices for the story picker, filtered by state and optionally sorted.
class DecoChoiceViewConfiguratorDecoChoiceBundleProvider : public Object,
                                                           public IDecoChoiceBundleProvider {
 public:
  DecoChoiceViewConfiguratorDecoChoiceBundleProvider(Shared<DecoQuestion> question,
                                                     Shared<MetaDecoService> metaDecoService,
                                                     DecoChoiceState normalMinimum,
                                                     DecoChoiceState premiumMinimum,
                                                     bool shouldSort);

  int count() const override { return static_cast<int>(_choices.size()); }
  Shared<DecoChoice> DecoChoiceAt(int index) const override;
  Shared<DecoQuestion> DecoQuestionAt(int index) const override { return _question; }
  Shared<Sprite> GetChoiceLoadingSprite() const override { return nullptr; }

 private:
  Shared<DecoQuestion> _question;
  std::vector<Shared<DecoChoice>> _choices;
};

/// The decoration choice window: "MetaGameDecoChoice" in story rooms, "VastmarkEstateDecoChoice"
/// in the estate.
class MetaGameDecoChoiceWindowLogic : public NivoraWindowLogic {
  ENGINE_TYPE(MetaGameDecoChoiceWindowLogic, NivoraWindowLogic)

 public:
  static std::string GetDecoWindow(ChapterType chapterType);

  Ref<MetaGameDecoChoiceViewConfigurator> configurator();

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowShown(Ref<Window> window) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;
  void ExitButton() override;

 private:
  void HandleConfiguratorLoaded();

  Ref<MetaGameDecoChoiceViewConfigurator> _configurator;
};

}  // namespace quillmoor
