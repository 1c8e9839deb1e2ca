/*
 * Bends a label that is already laid out, by moving the corners of each visible letter: it is
 * lifted to the curve's height at its middle and turned to the curve's slope there.
 */
#include "game/ui/hud/presentation/TextCurver.h"

#include "engine/reflect/Describe.h"
#include "engine/typography/TextBlock.h"
#include "engine/typography/TextLayout.h"

namespace quillmoor {

ENGINE_DESCRIBE(TextCurver) { ENGINE_FIELDS(_vertexCurve, _curveScale); }

void TextCurver::LateUpdate() {
  constexpr float kStep = 0.0001f;
  const auto label = GetComponent<TextBlock>();
  if (!label || label->CharacterCount() == 0) return;
  TextLayout& layout = label->EditLayout();
  const float width = layout.max.x - layout.min.x;
  for (GlyphQuad& letter : layout.quads) {
    if (!letter.isVisible) continue;
    const Vec2 foot{(letter.corners[0].x + letter.corners[2].x) / 2, letter.baseline};
    const float along = (foot.x - layout.min.x) / width;
    const float height = _vertexCurve.Evaluate(along) * _curveScale;
    // The slope comes from a second sample slightly further along, with the step scaled by the
    // width so both parts share one unit.
    const Vec2 right = Normalized(
        Vec2(width * kStep, _vertexCurve.Evaluate(along + kStep) * _curveScale - height));
    // On a flat stretch right is (1, 0) and up is (0, 1), so the letter is only lifted.
    const Vec2 up{-right.y, right.x};
    for (Vec2& corner : letter.corners) {
      const Vec2 local = corner - foot;
      corner = foot + Vec2(0, height) + right * local.x + up * local.y;
    }
  }
}

}  // namespace quillmoor
