/*
 * Puts the sprite of the first gizmetsByPriority entry on a sprite renderer, a UI image or both
 * when the object starts.
 */
#include "game/ui/hud/powerups/GizmetIcon.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(GizmetIcon::RewardIcon) { ENGINE_FIELDS(gizmet, spriteIcon); }

ENGINE_DESCRIBE(GizmetIcon) { ENGINE_FIELDS(icon, image, gizmetsByPriority, autoSet); }

void GizmetIcon::Start() {
  // Without autoSet, both keep the sprites they already have.
  if (!autoSet || gizmetsByPriority.empty()) return;
  if (icon) icon->sprite = gizmetsByPriority.front().spriteIcon;
  if (image) image->sprite = gizmetsByPriority.front().spriteIcon;
}

}  // namespace quillmoor
