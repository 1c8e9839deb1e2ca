#pragma once

#include "game/meta/world/hideable/HideableComponent.h"

namespace quillmoor {

class Match3SystemInformationButton;
class Match3SystemInformationPage;

/// The testers' slide-in panel: a stack of pages of lines, buttons and sliders. It builds its home
/// page and the traveller's options; the services add the rest when it opens, through
/// `OnMatch3SystemInformationPressedOpen`. Without the debug tools it removes itself at once.
class Match3SystemInformation : public HideableComponent {
  ENGINE_TYPE(Match3SystemInformation, HideableComponent)

 public:
  static constexpr char kWindowAnimationKey[] = "Match3SystemInformation_Window_Animation_On";

  static inline Event<Ref<Match3SystemInformation>> OnMatch3SystemInformationPressedOpen;
  static inline bool IsMatch3SystemInformationActive = true;

  /// The panel of the running game, if the debug tools are on.
  static Ref<Match3SystemInformation> Instance();

  void OnSystemInformationPressed();
  void Open();
  void Close();
  bool IsOpen() const { return !_panelClosed; }

  Ref<Match3SystemInformationPage> CreatePage(Ref<Match3SystemInformationButton> parentButton,
                                              bool hasBackButton);
  void DisplayPage(Ref<Match3SystemInformationPage> page);
  void GoBackAPage();
  Ref<Match3SystemInformationPage> GetHomePage() const { return _homePage; }
  Ref<Match3SystemInformationPage> GetCurrentPage() const;

  bool isHidden() const override { return IsMatch3SystemInformationActive; }
  void Show() override;
  void Hide() override;

  Ref<RectTransform> _canvasRectTransform;
  Ref<SceneObject> _pagePrefab;
  Ref<CanvasGroup> _canvasGroup;
  Ref<RectTransform> _leftSideOfMenuButtonToExitRectTransform;
  Ref<RectTransform> _rectTransform;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AnimateTo(float width);
  static bool WindowAnimationOn();

  bool _panelClosed = true;
  Ref<Match3SystemInformationPage> _homePage;
  std::vector<Ref<Match3SystemInformationPage>> _pages;
};

}  // namespace quillmoor
