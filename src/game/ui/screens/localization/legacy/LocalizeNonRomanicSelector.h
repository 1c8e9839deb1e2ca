#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Two labels, of which the one for the legacy table's script is used and the other hidden.
class LocalizeNonRomanicSelector : public Component {
  ENGINE_TYPE(LocalizeNonRomanicSelector, Component)

 public:
  std::string text() const;
  void SetText(const std::string& value);
  Color color() const;
  void SetColor(Color value);

  Ref<TextBlock> romanic;
  Ref<TextBlock> nonRomanic;

 private:
  Ref<TextBlock> Used() const;
  void HideUnused() const;
};

/// The same for labels in the world.
class LocalizeNonRomanicSelector3D : public LocalizeNonRomanicSelector {
  ENGINE_TYPE(LocalizeNonRomanicSelector3D, LocalizeNonRomanicSelector)
};

}  // namespace quillmoor
