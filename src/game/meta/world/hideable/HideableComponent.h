#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"
#include "game/meta/world/IHideable.h"
#include "game/ui/windows/tophud/HudElement.h"

namespace quillmoor {

class TopHudController;

/// A scene or HUD element that steps aside as one of a group, through `IHideable`.
class HideableComponent : public Component, public IHideable {
  ENGINE_TYPE(HideableComponent, Component)
};

/// Hides by switching its object off, and runs the events set on it.
class DefaultHideableComponent : public HideableComponent {
  ENGINE_TYPE(DefaultHideableComponent, HideableComponent)

 public:
  bool isHidden() const override { return _isHidden; }
  void Show() override;
  void Hide() override;

 private:
  bool _disableGameObjectOnHide = true;
  CallList<> _onHideAction;
  CallList<> _onShowAction;
  bool _isHidden = false;
};

/// A button in a layout group, which closes the gap at once when it hides.
class LayoutGroupElementHideableComponent : public HideableComponent {
  ENGINE_TYPE(LayoutGroupElementHideableComponent, HideableComponent)

 public:
  bool isHidden() const override;
  void Show() override;
  void Hide() override;

 protected:
  Ref<RectTransform> _buttonParent;
};

/// A counter of the top HUD, shown and hidden through the HUD's own controller.
class TopHudHideableComponent : public HideableComponent {
  ENGINE_TYPE(TopHudHideableComponent, HideableComponent)

 public:
  bool isHidden() const override;
  void Show() override;
  void Hide() override;

 protected:
  void Awake() override;

 private:
  HudElement _hudElement = HudElement::None;
  Ref<TopHudController> _topHudController;
};

/// An element that can be drawn out for the player's attention.
class IHighlightable {
 public:
  virtual ~IHighlightable() = default;
  virtual bool isHighlighted() const = 0;
  virtual void ShowHighlight() = 0;
  virtual void HideHighlight() = 0;
};

/// A hideable element that can also be highlighted.
class HighlightableComponent : public HideableComponent, public IHighlightable {
  ENGINE_TYPE(HighlightableComponent, HideableComponent)
};

}  // namespace quillmoor
