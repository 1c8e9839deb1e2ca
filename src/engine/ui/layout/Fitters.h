#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its rectangle the size that its text, image or layout group asks for.
class ContentSizeFitter : public LayoutComponent, public ILayoutController {
  ENGINE_TYPE(ContentSizeFitter, LayoutComponent)

 public:
  FitMode GetFit(int axis) const { return axis == 0 ? _horizontal : _vertical; }
  void SetFit(int axis, FitMode mode) { Assign(axis == 0 ? _horizontal : _vertical, mode); }

  /// Called for both axes in every rebuild, whatever their modes.
  void Fit(int axis) override;

 private:
  FitMode _horizontal = FitMode::Unconstrained;
  FitMode _vertical = FitMode::Unconstrained;
};

/// Keeps its rectangle's width over height at a ratio.
class AspectRatioFitter : public LayoutComponent, public ILayoutController {
  ENGINE_TYPE(AspectRatioFitter, LayoutComponent)

 public:
  enum class Mode { FitInParent, CoverParent, WidthControlsHeight, HeightControlsWidth };

  float Ratio() const { return _ratio; }
  void SetRatio(float ratio) { Assign(_ratio, ratio); }

  void Arrange(int axis) override;

 private:
  Mode _mode = Mode::FitInParent;
  float _ratio = 1;
};

}  // namespace engine
