#pragma once

#include "engine/ui/canvas/UiComponent.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// The base of components whose every change calls for a new layout.
class LayoutComponent : public UiComponent {
  ENGINE_TYPE(LayoutComponent, UiComponent)

 public:
  void OnFieldsChanged() override { MarkDirty(); }

 protected:
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }

  void MarkDirty();
  template <class T>
  void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkDirty();
  }
};

}  // namespace engine
