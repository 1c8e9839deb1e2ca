/*
 * Picks texts and labels by the current Localization table, and takes the script as romanic while
 * there is none.
 */
#include "game/ui/hud/presentation/ScriptTexts.h"

#include "engine/ui/Ui.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

bool ScriptTexts::IsRomanic() {
  const Ref<Localization> table = Localization::Current();
  return !table || table->IsRomanic();
}

std::string ScriptTexts::Get(const std::string& key) {
  const Ref<Localization> table = Localization::Current();
  return table && !key.empty() ? table->Get(key) : key;
}

void ScriptTexts::Write(Ref<Text> romanic, Ref<Text> nonRomanic, const std::string& text) {
  const Ref<Text> used = IsRomanic() ? romanic : nonRomanic;
  // One label given for both scripts stays active. If the chosen label is missing, the other is
  // still hidden.
  for (const Ref<Text>& label : {romanic, nonRomanic}) {
    if (label) label->sceneObject->SetActive(label == used);
  }
  if (used) used->SetText(text);
}

}  // namespace quillmoor
