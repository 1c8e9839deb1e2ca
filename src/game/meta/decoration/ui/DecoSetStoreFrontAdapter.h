/*
 * Declares one page of the store front, which plays three roles at once. As a list adapter it is
 * filled with a model, as a bundle provider it feeds choices and questions to its own bubbles, and
 * as a question UI it stands between the choice handlers and the store front behind the model. All
 * three roles read the same _model and the same sorted choices, so these have to change together.
 */
#pragma once

#include "game/Game.h"
#include "game/meta/decoration/handlers/IDecoQuestionUI.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontPopup.h"

namespace quillmoor {

class ActivatorAnimation;
class GradientImage;
class ScrollList;

/// One set's page of the store front: its title, colours, stars, prize track, countdown, and its
/// choices as a row of bubbles in the configured order.
class DecoSetStoreFrontAdapter : public RecyclingListAdapter<Shared<DecoSetStoreFrontModel>>,
                                 public IDecoChoiceBundleProvider,
                                 public IDecoQuestionUI {
  ENGINE_TYPE(DecoSetStoreFrontAdapter, RecyclingListAdapterBase)

 public:
  Task<> Populate(Shared<DecoSetStoreFrontModel> model) override;
  // Reads the service from _model, so it must run after Populate has stored the model.
  Task<> LoadDecoSet(Shared<DecoSet> decoSet);
  // Unloads the set, detaches the meter and drops the model. Populate and OnDestroy both call it.
  void ReleaseDecoSet();

  int count() const override { return static_cast<int>(_sortedDecoChoices.size()); }
  Shared<DecoChoice> DecoChoiceAt(int index) const override;
  Shared<DecoQuestion> DecoQuestionAt(int index) const override;
  Shared<Sprite> GetChoiceLoadingSprite() const override;

  // Negative when choice1 comes first, zero when neither does, positive when choice2 comes first.
  int DecoChoiceSorter(const Shared<DecoChoice>& choice1, const Shared<DecoChoice>& choice2) const;
  Shared<DecoQuestion> GetSourceDecoQuestionFor(const Shared<DecoChoice>& choice) const;
  void UpdateDecoSetTimer();
  void RefreshTimerAndMessage();
  // Writes the inventory's stars plus the modifier into the label, so a cost is passed as a
  // negative number.
  void UpdateStarCount(int modifier);
  void ShowCanvas();
  void HideCanvas();
  /// The page's close control.
  void Close();
  // Elastic lets the bubble row be pulled past its ends, and clamped stops it there.
  void ChangeScrollBehavior(bool elastic);
  void ScrollToIndex(int index, bool snap);

  Shared<DecoSet> decoSet() const;
  Ref<ScrollList> itemsScrollListHorizontal() const { return _itemsScrollListHorizontal; }
  Ref<DecoChoiceBubbleUI> decoChoiceBubbleUI() const { return _decoChoiceBubbleUI; }

  Shared<MetaDecoChoiceUIHandler> GetCurrentDecoChoiceUIHandler() override;
  void CloseUI() override;
  void ReturnCancelEvent(Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice) override;
  void ReturnConfirmationEvent(Shared<DecoQuestion> decoQuestion,
                               Shared<DecoChoice> decoChoice) override;
  void HandleDecoSetProgression(Shared<DecoChoice> decoChoice) override;
  void ChangeAcceptButtonVisibility(bool isVisible) override;
  void MarkSelection(Shared<DecoChoice> selectedDecoChoice) override;
  Ref<RectTransform> GetCelebrationAnchor() override;
  bool isHidden() const override;
  void Show() override;
  void Hide() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnDecoChoicePressed(Ref<DecoChoiceUI> element);
  void HandleOnDecoSetCompleted(Shared<DecoSet> decoSet);
  void SetActivator(bool on);

  Ref<RoomProgressionMeter> _progressionMeter;
  Ref<DecoChoiceBubbleUI> _decoChoiceBubbleUI;
  Ref<TimerWidget> _timerWidget;
  Ref<Text> _starsCounter;
  Ref<ScrollList> _itemsScrollListHorizontal;
  Ref<Text> _message;
  std::string _messageLocKey = "DecoSetStoreFrontMessage";
  Ref<Text> _title;
  Ref<GradientImage> _background;
  Ref<GradientImage> _innerContent;
  std::vector<Ref<Image>> _itemsContainerImages;
  std::vector<Ref<DecoSetSkinImage>> _decosetSkinImages;
  Ref<ActivatorAnimation> _activator;

  Shared<DecoSetStoreFrontModel> _model;
  // In display order. The indices of DecoChoiceAt and DecoQuestionAt refer to this list.
  std::vector<Shared<DecoChoice>> _sortedDecoChoices;
  // Leads from a choice back to its question, which a pressed bubble does not supply itself.
  OrderedMap<Shared<DecoChoice>, Shared<DecoQuestion>> _decoChoiceToQuestionDictionary;
  Ref<Canvas> _canvas;
  // False while a standard selection is the reason for the current state. CloseUI then pops that
  // state instead of closing the store front.
  bool _canCloseUI = true;
};

}  // namespace quillmoor
