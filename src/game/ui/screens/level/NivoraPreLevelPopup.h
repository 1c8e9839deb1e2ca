#pragma once

#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class DynamicDifficultlyConfigurator;

class BoostSelector;
class CharacterSelectionButton;
class CharacterSelector;
class LiveEventMeter;
class IHideable;
class UICharacterModels;

enum class ScreenType { PRE_LEVEL, RETRY };

/// The way into every level, and into each retry: its goals, a character and the boosts to take.
class NivoraPreLevelPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraPreLevelPopup, NivoraWindowLogic)

 public:
  static constexpr char SCREEN_CONTEXT[] = "ScreenContext";

  static inline Event<> OnPlayButtonPressed;
  static inline Event<> OnMetaToMatch3;  ///< Not for a retry.

  void OnPlayPressed();
  void OnAdsButtonPressed();
  void OnBackPressed();

  void Init(Ref<Window> window) override;
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  void WindowOnForeground(Ref<Window> window) override;
  void WindowOnBackground(Ref<Window> window) override;
  void ExitButton() override { OnBackPressed(); }

 protected:
  virtual Task<> Initialize();
  void SetSelectedCharacter(const Shared<CharacterConfigData>& config,
                            Shared<LevelCharacterInfo> entry);

  Ref<Text> _headerText;
  Shared<LevelInfo> _levelInfo;

 private:
  void SetUpButtons();
  void SetUpEventWidgets();
  void MakeRoomForEventWidgets();
  void HideEventWidgets() const;
  void OnCharacterSelected(Ref<CharacterSelectionButton> button);
  void HandleOnLockedBoostUIClicked(Shared<BoostConfig> boost);
  Task<> OnAdFinished(bool wasWatched, Shared<RewardData> reward);
  void LoadLevel();
  std::vector<Ref<IHideable>> ObjectsToHide() const;

  ScreenType _screenType = ScreenType::PRE_LEVEL;
  Ref<Text> _characterNameText, _extraMovesText;
  Ref<ObjectivesViewer> _objectiveViewer;
  Ref<CharacterSelector> _characterSelector;
  Ref<BoostSelector> _boostSelector;
  Ref<TutorialDialogScreen> _dialogScreen;
  Ref<UICharacterModels> _characterModels;
  Ref<Transform> _characterTransform;
  Ref<Button> _mainButton, _adsButton, _adsPlayButton;
  Ref<Image> _adsRewardImage;
  Ref<SceneObject> _extraMovesBadge, _eventUIContainerParent;
  Ref<RectTransform> _eventUIContainer;
  /// Past so many events' widgets, the hero stands smaller and lower, and the widgets closer
  /// together, so that its head covers none of them.
  int _eventWidgetsBesideTheHero = 3;
  Ref<RectTransform> _heroTransform;
  float _crowdedHeroScale = 1, _crowdedEventWidgetsScale = 1;
  Vec2 _crowdedHeroShift{};
  Ref<DynamicDifficultlyConfigurator> _difficultlyConfigurator;
  MetaGameObjectGroupsMask _objectsToHide;

  ScreenContext _screenContext = ScreenContext::meta;
  std::vector<Ref<LiveEventMeter>> _eventProgressWidgets;
  struct Placement {
    Vec2 heroPosition;
    Vec3 heroScale, eventWidgetsScale;
  };
  std::optional<Placement> _roomyPlacement;  ///< The hero and widgets as the content places them.
  bool _canPlay = false;  ///< From when the level has loaded until it is started.
  bool _metaToMatch3 = false;
};

}  // namespace quillmoor
