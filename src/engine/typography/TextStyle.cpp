/*
 * Lists for reflection the fields of a style, the inherited look among them.
 */
#include "engine/typography/TextStyle.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(TextStyle) {
  ENGINE_FIELDS(font, fontSize, lineSpacing, sprites, color, bottomTint, outline, outlineColor,
                shadowOffset, shadowColor, shadowSoftness);
}

}  // namespace engine
