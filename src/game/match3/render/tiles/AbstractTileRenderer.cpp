/*
 * Holds what tile renderers share: the owning tile, the sprites to mask and the start of the
 * effects controllers. SetupRenderers must have filled the sprite list before ToggleMasking has
 * any effect.
 */
#include "game/match3/render/tiles/AbstractTileRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractTileRenderer) { ENGINE_FIELDS(hasAppearEffect, appearTime); }
ENGINE_DESCRIBE(AbstractEffectsController) {}

void AbstractTileRenderer::Start() { ownerTile = GetComponentInParent<AbstractTile>(); }

void AbstractTileRenderer::SetupRenderers() {
  // A list that is already filled is kept, so the children are searched only when it is empty.
  if (spriteRenderers.empty()) spriteRenderers = GetComponentsInChildren<SpriteRenderer>();
}

void AbstractTileRenderer::ToggleMasking(SpriteMaskInteraction interaction) {
  for (const auto& sprite : spriteRenderers) {
    if (sprite) sprite->maskInteraction = interaction;
  }
}

// Replaces the owner held so far; an empty list clears it, and the controllers then receive null.
void AbstractTileRenderer::InitEffectsControllers(const ValueList& parameters) {
  ownerTile = parameters.empty() ? nullptr : parameters.front().As<Ref<AbstractTile>>();
  for (const auto& controller : GetComponents<AbstractEffectsController>()) {
    controller->InitComponent(ownerTile);
  }
}

}  // namespace quillmoor
