/*
 * Fills a text element with the build label when the component awakes, reading it from a text
 * asset.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "game/Game.h"

namespace quillmoor {

/// Shows the build's label.
class CodeVersion : public Component {
  ENGINE_TYPE(CodeVersion, Component)

 protected:
  void Awake() override {
    // Underscores become dots, so a label stored as 1_4_2 is shown as 1.4.2.
    versionText->SetText(strings::Replace(Assets::Get<TextAsset>("BundleVersion")->text, "_", "."));
  }

 private:
  Ref<Text> versionText;
};

ENGINE_DESCRIBE(CodeVersion) { ENGINE_FIELDS(versionText); }

}  // namespace quillmoor
