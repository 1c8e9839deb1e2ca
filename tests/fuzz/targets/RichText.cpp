// A label's rich text, as a text from outside reaches a screen: read, shaped and laid out.

#include "engine/assets/Assets.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/graphics/Text.h"
#include "fuzz/support/Fuzzing.h"

namespace engine {
namespace {

void ShowText(std::string_view input) {
  const fuzz::LogWatch watch;
  static const Ref<SceneObject> kLabel = Assets::Get<SceneObject>("Label");
  const Ref<SceneObject> object = Instantiate(kLabel);
  const Ref<Text> label = object->GetComponent<Text>();
  label->SetText(std::string(input));
  const Vec2 unbounded = label->PreferredSize();
  const Vec2 wrapped = label->PreferredSize(200);
  fuzz::Require(std::isfinite(unbounded.x) && std::isfinite(wrapped.y),
                "A text's size is not a number");
  label->GetLayout();
  label->LinkAtLocalPoint({0, 0});
  fuzz::Require(label->PlainText().size() <= input.size() + 3 * label->CharacterCount(),
                "The plain text is longer than the markup allows");
  DestroyImmediate(object);
  FrameLoop::Step();
}

}  // namespace
}  // namespace engine

QUILLMOOR_FUZZ_TARGET(RichText, engine::ShowText)
