#pragma once

#include "engine/animation/Ease.h"
#include "game/services/LiveEvents.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace engine {
struct AnimatorStateInfo;
}  // namespace engine

namespace quillmoor {

class AnimatorStateListener;
class CountdownTimerWidget;
class StackedExtenderOffer;
class StackedExtendersConfig;

/// Offers more moves for coins when a level is about to be lost. Each purchase within a level leads
/// to the next offer of a list.
class NivoraExtenderScreen : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraExtenderScreen, NivoraWindowLogic)

 public:
  static constexpr float CHARACTER_UI_SCALE = 5;
  static constexpr float LOST_A_LIFE_WINDOW_DELAY = 2;
  static constexpr float PLAY_BUTTON_ACTIVE_AGAIN_DELAY = 1;
  static constexpr char EXTENDER_TYPE_ID[] = "regular_extender";
  static constexpr char SECONDARY_EXTENDER_TYPE_ID[] = "secondary_extender";
  static constexpr char HOW_USER_ARRIVED_AT_STORE_STRING[] = "out_of_moves";

  static inline Event<> ExtenderOpened, ExtenderPurchased;
  static inline Event<bool> ExtenderCloseButtonPressed;  ///< Whether it was the last chance.

  virtual void OnPlayButtonPressed();
  virtual void OnCloseButtonPressed();
  void OnTransitionComplete();

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowShown(Ref<Window> window) override;
  void WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) override;
  void WindowOnBackground(Ref<Window> window) override;
  void WindowOnForeground(Ref<Window> window) override;
  void ExitButton() override { OnCloseButtonPressed(); }
  HudElement GetHudElementsForWindow() override { return HudElement::Coins; }

 protected:
  /// At each showing, since the window is reused.
  virtual void Prepare();
  virtual void OnExtenderOffersLoaded(Shared<StackedExtendersConfig> config);
  virtual void FormatScreenForOffer();
  /// After a purchase, once the screen has been told to close.
  virtual void OnPurchased() {}
  /// Whether play goes on only once the bought boosts are on the board.
  virtual bool ResumesAfterBoosts() const { return true; }

  Task<> Buy();
  void AnimateInExtenderItems();
  void AddBoostOfferItems(Ref<Transform> parent);
  void ReturnCharacterToGameBoard();

  Shared<StackedExtenderOffer> _currentOffer;  ///< A copy, which events may change.
  std::string _extenderTypeID, _howTheUserArrivedAtPurchasing;
  Ref<Text> _offerText;
  Ref<ObjectivesViewer> _objectivesViewer;
  std::vector<Shared<StackedExtenderOffer>> _extenderOffers;
  Ref<Transform> _characterTransform;  ///< While the character stands on this screen.

  void MoveCharacterToExtender();

 private:
  void PrepareLostALifeMessage();
  void CountLostLife(const AnimatorStateInfo& state);
  void FormatBonusEvent();
  void SwapInBonusMoves();
  void SetExtraMovesInLayout(bool inLayout);
  int BonusMoves() const;
  void CloseScreen();

  Ref<Button> _moreMovesButton;
  Ref<Text> _extraMovesText, _subtitleText;
  Ref<LayoutElement> _extraMovesTextLayoutElement;  ///< Lets the bonus moves take its place.
  Ref<SceneObject> _plusSign, _boostOfferItemPrefab;
  Ref<Transform> _stackedExtenderBonusAnchor;
  Vec3 _twoItemExtenderItemsScale = kOne, _threeItemExtenderItemsScale = kOne;
  float _animateInDuration = 0.5f, _animateInDelayIncrement = 0.2f, _animateInInitialDelay = 0.5f;
  Ease _animateInEase = Ease::OutBack;
  std::string _outOfMovesAudioKey, _defaultSubtitleLocKey;
  std::string _moveCountLocKey = "extender_screen_move_count";
  Ref<CountdownTimerWidget> _timer;
  float _timerDuration = -1;
  bool _showSubtitleText = true;
  bool _showDetailObjectiveCount = false;
  bool _isFinalExtender = false;  ///< Declining costs a life, unless an event has an offer too.
  bool _isEventExtender = false;
  Vec3 _characterPositionOffset{0, 0, 7};

  Ref<SceneObject> _lostALifeMessageObject;
  Ref<Text> _lostALifeHeartText;
  std::vector<Ref<Image>> _lostALifeHeartImages;
  Shared<Sprite> _lostALifeDefaultHeartSprite;
  Ref<Animator> _lostALifeMessageAnimator;
  Ref<AnimatorStateListener> _lostALifeAnimatorListener;

  Ref<SceneObject> _bonusExtenderTextGroup;
  Ref<Text> _bonusExtenderText, _bonusExtenderValueBadgeText;
  Ref<Image> _bonusExtenderValueBadge;
  Ref<ParticleSystem> _bonusExtenderMovesBurst;
  float _bonusExtenderInitialDelay = 0.4f, _bonusExtenderMovesBurstDelay = 0.6f;
  float _plus5MovesScaleOutTime = 0.2f;
  float _bonusExtenderMovesScaleInTime = 0.4f, _bonusExtenderMovesScaleInDelay = 0.2f;
  float _bonusExtenderValueBadgeScaleInTime = 0.4f, _bonusExtenderValueBadgeScaleInDelay = 0.5f;
  Ease _plus5MovesScaleOutEase = Ease::InBack, _bonusExtenderMovesScaleInEase = Ease::OutBack,
       _bonusExtenderValueBadgeScaleInEase = Ease::OutBack;

  /// The bonus event's moves, while it runs.
  std::optional<LiveEvents::BonusMoves> _bonusExtenderEventInstance;
  std::vector<Ref<SceneObject>> _boostOfferItems;
  Vec3 _originalCharacterPosition{};
  int _characterLayer = 0;
  bool _isLastChance = false;
  bool _isFinalOffer = false;
  bool _isBusy = false;  ///< Paying, or showing the lost life.
  bool _isClosingScreen = false;
};

}  // namespace quillmoor
