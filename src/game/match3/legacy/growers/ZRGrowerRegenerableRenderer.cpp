/*
 * Shows a blocker whose upper layers regrow and whose lower ones do not. Init makes one hidden low
 * and one hidden high bloom; hits and regrowth change the layer counts, and SetGraphicToShow then
 * shows a bloom, hides the main sprite or hides spent bottom layers. Hits use up the regrowing
 * layers first, and regrowth works only while at least one of them is left.
 */
#include "game/match3/legacy/growers/ZRGrowerRegenerableRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRGrowerRegenerableRenderer) { ENGINE_FIELDS(HI_Prefabs, LOW_Prefabs); }

void ZRGrowerRegenerableRenderer::Init(const ValueList& parameters) {
  RegrowingLayersRenderer::Init(parameters);
  preRegenPart = nullptr;
  regenPrefabs = {MakeHidden(LOW_Prefabs), MakeHidden(HI_Prefabs)};
  regenGOs.clear();
  for (const auto& part : regenPrefabs)
    if (part) regenGOs.push_back(part);
  // Has to follow the filling of regenGOs, as it walks that list.
  UpdateSortingOrder();
  SetGraphicToShow();
}

void ZRGrowerRegenerableRenderer::UpdateSortingOrder() {
  RegrowingLayersRenderer::UpdateSortingOrder();
  if (!spriteRenderer) return;
  // The blooms sit on the bush, and the one fading in on them.
  for (const auto& part : regenGOs) {
    // Inactive sprites are included because the blooms are made hidden. With the main sprite at
    // order 10 they get 11, and the one fading in gets 12.
    for (const auto& sprite : part->GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
      sprite->sortingOrder = spriteRenderer->sortingOrder + 1;
  }
  if (const auto fading = topLayerAppearRenderer.As<SpriteRenderer>())
    fading->sortingOrder = spriteRenderer->sortingOrder + 2;
}

Ref<SceneObject> ZRGrowerRegenerableRenderer::MakeHidden(
    const std::vector<Ref<SceneObject>>& candidates) {
  if (candidates.empty()) return nullptr;
  const auto prefab = candidates[Random::Index(candidates.size())];
  if (!prefab) return nullptr;
  const auto part = Instantiate(prefab, transform);
  part->transform->SetLocalPosition(prefab->transform->LocalPosition());
  // Drawn by the board's camera, as the rest of the tile.
  part->SetLayerRecursively(sceneObject->Layer());
  part->SetActive(false);
  return part;
}

void ZRGrowerRegenerableRenderer::SetGraphicToShow() {
  if (layersRegen > 0) {
    const auto blocker = ownerTile.As<BlockerTile>();
    ShowFirePrefab(blocker ? blocker->NumLayers : layersRegen);
    return;
  }
  if (spriteRenderer && spriteRenderer->IsEnabled()) {
    spriteRenderer->SetEnabled(false);
    return;
  }
  HideSpentBottomLayers();
}

void ZRGrowerRegenerableRenderer::ShowFirePrefab(int layer) {
  // With only one bloom the indices would no longer stand for low and high, so nothing is
  // switched.
  if (regenGOs.size() != 2) return;
  regenGOs[0]->SetActive(layer == 1);
  regenGOs[1]->SetActive(layer == 2);
}

void ZRGrowerRegenerableRenderer::HitBlocker() {
  // With two regrowing layers and one fixed, the counts go to 1 and 1, 0 and 1, then 0 and 0,
  // where the destroy effect joins in.
  if (layersRegen < 1) {
    Launch(nonRegenHitParticle);
    if (layersNonRegen-- == 1) Launch(destroyEffectParticle);
  } else {
    Launch(regenHitParticle);
    --layersRegen;
  }
  if (layersRegen + layersNonRegen > 0) SetGraphicToShow();
  // A second pass after the last regrowing layer went: the first hid the main sprite, this one
  // hides any bottom layer that has gone.
  StopPreRegen();
  SetGraphicToShow();
  OneTurnFromRegenerating();
}

void ZRGrowerRegenerableRenderer::RegenBlocker() {
  if (layersRegen <= 0) return;
  ++layersRegen;
  Launch(regenParticle);
  // The array's size is 2 even when a bloom is missing, so growing from one layer to two takes the
  // fade.
  if (layersRegen == std::ssize(regenPrefabs)) {
    StartRoutine(FadeInTopLayer());
  } else {
    SetGraphicToShow();
  }
  StopPreRegen();
}

}  // namespace quillmoor
