/*
 * Directs text and colour to one of two labels, depending on whether the legacy table is Romanic.
 * Used picks the label anew on each access, and both setters then hide the other one. Reading
 * hides nothing.
 */
#include "game/ui/screens/localization/legacy/LocalizeNonRomanicSelector.h"

#include "engine/reflect/Describe.h"
#include "engine/typography/WorldText.h"
#include "engine/ui/Ui.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

namespace {

// Returns a reference, so SetColor can assign through it. The label must be a Text or a WorldText.
Color& ColorOf(Ref<TextBlock> label) {
  return label.Is<Text>() ? label.As<Text>()->color : label.As<WorldText>()->color;
}

}  // namespace

ENGINE_DESCRIBE(LocalizeNonRomanicSelector) { ENGINE_FIELDS(romanic, nonRomanic); }
ENGINE_DESCRIBE(LocalizeNonRomanicSelector3D) {}

std::string LocalizeNonRomanicSelector::text() const { return Used() ? Used()->GetText() : ""; }

void LocalizeNonRomanicSelector::SetText(const std::string& value) {
  if (Used()) Used()->SetText(value);
  HideUnused();
}

Color LocalizeNonRomanicSelector::color() const {
  return Used() ? ColorOf(Used()) : Color::White();
}

void LocalizeNonRomanicSelector::SetColor(Color value) {
  if (Used()) ColorOf(Used()) = value;
  HideUnused();
}

Ref<TextBlock> LocalizeNonRomanicSelector::Used() const {
  const auto table = Localization::Current();
  // Without a table the Romanic label is used.
  return !table || table->IsRomanic() ? romanic : nonRomanic;
}

void LocalizeNonRomanicSelector::HideUnused() const {
  const Ref<TextBlock> unused = Used() == romanic ? nonRomanic : romanic;
  // Only the unused label's active state is touched; the used one is not activated here.
  if (unused) unused.As<Component>()->sceneObject->SetActive(false);
}

}  // namespace quillmoor
