#pragma once

#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// "NotEnoughSnowflakesPopup": the player lacks the stars for what they chose. While it is open it
/// brings some of the story world's elements in front of itself, lights up others and hides a
/// third set; all of it is put back as it closes. Going anywhere from it closes it, and the
/// pre-level popup opened from it knows that the player came from a task.
class NotEnoughSnowflakesPopupWindowLogic : public NivoraWindowLogic {
  ENGINE_TYPE(NotEnoughSnowflakesPopupWindowLogic, NivoraWindowLogic)

 public:
  static constexpr char kWindowId[] = "NotEnoughSnowflakesPopup";

  /// Where an element stood before it was brought forward.
  struct TransformConfiguration {
    Vec3 worldPosition;
    Vec3 localScale;
    Ref<Transform> parent;
  };

  void Init(Ref<Window> window) override;
  void WindowShown(Ref<Window> window) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  void AndroidEscapeButtonPressed() override { DeclinePressed(); }
  HudElement GetHudElementsForWindow() override { return HudElement::Stars; }

  void DeclinePressed();
  /// Closed by its decline button or the back key.
  bool hasDeclined = false;

 private:
  void OnPreNavigateToWindow(Ref<Window> target);
  Shared<MetaGameObjectGroupManager> Groups() const;
  void PutBackExternalItems();

  Ref<Transform> _externalItemsAnchor;
  MetaGameObjectGroupsMask _groupsToHide;
  MetaGameObjectGroupsMask _groupsToShow;
  MetaGameObjectGroupsMask _groupsToHighlight;
  std::vector<std::pair<Ref<Component>, TransformConfiguration>> _externalItemsConfiguration;
  Ref<Window> _preLevelPopup;
  Window::LogicEvent::Handler _onPreLevelPreShow;
};

/// The popup's view takes no configuration of its own.
class NotEnoughSnowflakesPopupViewConfigurator : public WindowViewConfigurator {
  ENGINE_TYPE(NotEnoughSnowflakesPopupViewConfigurator, WindowViewConfigurator)
};

}  // namespace quillmoor
