/*
 * Shows a label in one of two ways, depending on the overload. Over a target, the text is spelled
 * with digit images and the position is projected onto the canvas. At a UI position, it goes into
 * the text component and the position is used as it is. Each overload activates the object last,
 * once content and place are set.
 */
#include "game/ui/hud/labels/ZRFloatingLabel.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

namespace {

constexpr size_t kMaxDigits = 4;
constexpr float kHalfDigitWidth = 0.09f;

}  // namespace

ENGINE_DESCRIBE(ZRFloatingLabel) {
  ENGINE_FIELDS(myLabelpro, levelNumbers, myDigit01, myDigit02, myDigit03, myDigit04);
}

void ZRFloatingLabel::Awake() {
  if (!myLabelpro) myLabelpro = GetComponent<Text>();
  myRectTransform = RectOf(this);
}

void ZRFloatingLabel::EnableLabel(const std::string& text, Color color, Ref<Transform> target,
                                  float animTime, Shared<Sprite> sprite) {
  for (const Ref<Image>& digit : Digits()) {
    if (digit) digit->color = color;
  }
  EnableLabel(text, target, animTime, std::move(sprite));
}

void ZRFloatingLabel::EnableLabel(const std::string& text, Ref<Transform> target, float,
                                  Shared<Sprite>) {
  // An empty or longer text shows no digits at all. For "12" the shift is 0.09 * (4 - 2) = 0.18
  // units to the right, and four digits need none.
  const bool fits = !text.empty() && text.size() <= kMaxDigits;
  ShowDigits(fits ? std::string_view(text) : "");
  // The digits fill from the left, so a short number is moved to the middle.
  const Vec3 offset =
      fits ? targetOffset + kRight * (kHalfDigitWidth * (kMaxDigits - text.size())) : kZero;
  transform->SetPosition(CanvasPointOver(target->Position() + offset));
  sceneObject->SetActive(true);
}

void ZRFloatingLabel::EnableLabel(const std::string& text, Vec3 uiPosition, float, Shared<Sprite>) {
  if (myLabelpro) myLabelpro->SetText(text);
  transform->SetPosition(uiPosition);
  sceneObject->SetActive(true);
}

void ZRFloatingLabel::ShowDigits(std::string_view text) {
  size_t place = 0;
  for (const Ref<Image>& digit : Digits()) {
    // Places past the end get an index just out of range, and a character below '0', such as a
    // minus, wraps to a huge one, so both end up without a sprite. A missing image still uses up
    // its character, which keeps the later digits in place.
    const size_t value = place < text.size() ? text[place++] - '0' : levelNumbers.size();
    if (!digit) continue;
    digit->sprite = value < levelNumbers.size() ? levelNumbers[value] : nullptr;
    digit->SetEnabled(bool(digit->sprite));
  }
}

}  // namespace quillmoor
