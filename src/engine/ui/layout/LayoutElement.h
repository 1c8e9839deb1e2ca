/*
 * Holds sizes set by hand that compete with those of the object's other layout elements. Setters
 * queue a new layout only when the value really changes, and the next measurement reads the
 * fields.
 */
#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// Overrides the sizes that its object asks for, or takes it out of its parent's layout.
/// A negative value overrides nothing.
class LayoutElement : public LayoutComponent, public ILayoutElement {
  ENGINE_TYPE(LayoutElement, LayoutComponent)

 public:
  bool IgnoresLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { Assign(_ignoreLayout, ignore); }
  Vec2 MinSize() const { return {_minWidth, _minHeight}; }
  Vec2 PreferredSize() const { return {_preferredWidth, _preferredHeight}; }
  Vec2 FlexibleSize() const { return {_flexibleWidth, _flexibleHeight}; }
  void SetMinWidth(float width) { Assign(_minWidth, width); }
  void SetMinHeight(float height) { Assign(_minHeight, height); }
  void SetPreferredWidth(float width) { Assign(_preferredWidth, width); }
  void SetPreferredHeight(float height) { Assign(_preferredHeight, height); }
  void SetFlexibleWidth(float share) { Assign(_flexibleWidth, share); }
  void SetFlexibleHeight(float share) { Assign(_flexibleHeight, share); }

  LayoutSize Measure(int axis) const override;
  // Beats elements that keep the default priority of 0, even when they ask for more.
  int LayoutPriority() const override { return 1; }

 private:
  // Parent groups heed this only while the component is enabled.
  bool _ignoreLayout = false;
  // Zero is a real request here; only negative values leave the size open.
  float _minWidth = -1, _minHeight = -1;
  float _preferredWidth = -1, _preferredHeight = -1;
  float _flexibleWidth = -1, _flexibleHeight = -1;
};

}  // namespace engine
