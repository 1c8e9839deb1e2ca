#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

class DynamicDifficultlyConfigurator;
class PlayButtonUIController;
class RoomCarouselButtonUIController;

/// The main window of the meta scene: the room with the top HUD, the play button for the next
/// level, the room carousel's button, and the icon buttons' containers.
class MetaGameMainWindowLogic : public NivoraWindowLogic, public ISupportIconButtons {
  ENGINE_TYPE(MetaGameMainWindowLogic, NivoraWindowLogic)

 public:
  static constexpr std::string_view ZURA_ID_NAV_OPENED = "ve_navigation_screen_viewed";
  static constexpr std::string_view ZURA_DESC = "vastmark_estate";

  Ref<RectTransform> LeftIconButtonContainer() override { return _leftIconButtonContainer; }
  Ref<RectTransform> RightIconButtonContainer() override { return _rightIconButtonContainer; }
  Ref<RectTransform> BottomRightNextToPlayButton() override { return _bottomRightNextToPlayButton; }

  void Init(Ref<Window> window) override;
  void WindowPreShow(Ref<Window> window, bool forward) override;
  bool ShouldShowHudOnWindowForeground() override;
  void AndroidEscapeButtonPressed() override;
  HudElement GetHudElementsForWindow() override;

  /// Starts the next level of the first event that uses the normal play button, else of the
  /// main levels. Nothing during a screen transition.
  void PlayButton();
  /// Opens the room carousel.
  void NavigationButton();
  /// Shows or hides the bottom-left buttons and the play button together.
  void SetActive(bool active);
  void ResetGoldRibbon();

 protected:
  void OnDestroy() override;

 private:
  void CheckPremiumDecorations();
  void StopListening();
  bool IsTransitionActive() const;
  void RefreshPlayLabel();
  /// Shows the difficulty of the next level on the play button.
  Task<> SetupPlayButtonImage();

  Ref<RectTransform> _leftIconButtonContainer;
  Ref<RectTransform> _rightIconButtonContainer;
  Ref<RectTransform> _bottomRightNextToPlayButton;
  Ref<RectTransform> _bottomLeftButtonContainer;
  Ref<RectTransform> _bottomRightPlayButton;
  Ref<SceneObject> _navigationNewBanner;
  Ref<RoomCarouselButtonUIController> _roomCarouselButtonUIController;
  Ref<Text> _levelText;
  Ref<DynamicDifficultlyConfigurator> _difficultlyConfigurator;

  Shared<ZuraService> _analyticsService;
  Shared<MetaDecoService> _metaDecoService;
  Ref<MetaGameController> _metaGameController;
};

/// The references of the main window's template.
class MetaGameMainViewConfigurator : public WindowViewConfigurator {
  ENGINE_TYPE(MetaGameMainViewConfigurator, WindowViewConfigurator)

 public:
  Ref<PlayButtonUIController> playButton;
  Ref<RoomProgressionMeter> _roomProgressionMeter;
  Ref<RectTransform> bannerTransform;
  Ref<RectTransform> promotionButtonTransform;
};

}  // namespace quillmoor
