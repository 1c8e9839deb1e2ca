#include "game/events/offmap/OffMapEventLivesContainer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace quillmoor {

ENGINE_DESCRIBE(OffMapEventLive) { ENGINE_FIELDS(heartImage, raysGameobject, animator); }
ENGINE_DESCRIBE(OffMapEventLivesContainer) { ENGINE_FIELDS(offmapLivePrefab); }

void OffMapEventLive::Init(Shared<Sprite> heart, bool burst, bool highlight, bool showRays) {
  if (heartImage) heartImage->SetSprite(std::move(heart));
  if (raysGameobject) raysGameobject->SetActive(showRays);
  if (animator) {
    animator->SetBool("Highlight", highlight);
    animator->SetBool("Refill", burst);
  }
}

void OffMapEventLivesContainer::Initialize(int lives, int currentLives, Shared<Sprite> broken,
                                           Shared<Sprite> healthy, bool highlightCurrent,
                                           bool showRays) {
  maxLives = lives;
  offmapBrokenHeartImage = std::move(broken);
  offmapHealtyHeartImage = std::move(healthy);
  _highlightCurrent = highlightCurrent;
  _showRays = showRays;
  CreateLives(currentLives);
}

void OffMapEventLivesContainer::CreateLives(int currentLives) {
  for (const Ref<OffMapEventLive>& live : _lives)
    if (live) Destroy(live->sceneObject);
  _lives.clear();
  for (int i = 1; i <= maxLives; ++i) {
    const Ref<SceneObject> made = Instantiate(offmapLivePrefab, transform, false);
    const auto live = made ? made->GetComponent<OffMapEventLive>() : nullptr;
    if (!live) continue;
    live->Init(i > currentLives ? offmapBrokenHeartImage : offmapHealtyHeartImage, false,
               _highlightCurrent && i == currentLives, _showRays);
    _lives.push_back(live);
  }
}

void OffMapEventLivesContainer::ResetWidget(int currentLives, bool burst) {
  for (std::size_t n = 0; n < _lives.size(); ++n) {
    const int i = int(n) + 1;
    if (!_lives[n]) continue;
    if (i > currentLives)
      _lives[n]->Init(offmapBrokenHeartImage, burst, false, false);
    else
      _lives[n]->Init(offmapHealtyHeartImage, burst, _highlightCurrent && i == currentLives,
                      _showRays);
  }
}

}  // namespace quillmoor
