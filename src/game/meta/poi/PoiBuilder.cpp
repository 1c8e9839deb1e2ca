/*
 * Turns a kind and a trigger into a configured bubble and gives access to the side paddings of the
 * bubbles' area. Awake indexes the templates by kind, so it must run before CreatePoi can find
 * one. CreatePoi chooses the bubble, attaches its screen position configuration and initialises
 * it. PoiManager uses the padding methods to apply the requests it has collected.
 */
#include "game/meta/poi/PoiBuilder.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/meta/poi/PoiBubbleAutomatic.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/world/MetaGameController.h"

namespace quillmoor {

ENGINE_DESCRIBE(PoiTypeToPrefab) { ENGINE_FIELDS(poiType, prefabBubble); }

ENGINE_DESCRIBE(PoiBuilder) { ENGINE_FIELDS(_camera, _poiCanvas, _viewScope, _prefabsList); }

const Shared<PoiBubbleNullObject>& PoiBuilder::NULL_POI_BUBBLE() {
  static const Shared<PoiBubbleNullObject> kNull = MakeShared<PoiBubbleNullObject>();
  return kNull;
}

void PoiBuilder::Awake() {
  // If a kind is listed twice, the later entry wins.
  for (const auto& pair : _prefabsList) _poiTypeToPrefab[pair.poiType] = pair.prefabBubble;
}

Shared<IPoiBubble> PoiBuilder::CreatePoi(PoiType poiType, Ref<PoiTrigger> trigger) {
  Shared<IPoiBubble> bubble;
  if (!trigger) {
    bubble = NULL_POI_BUBBLE();
  } else if (poiType == PoiType::Automatic) {
    bubble = MakeShared<PoiBubbleAutomatic>();
  } else {
    const auto found = _poiTypeToPrefab.find(poiType);
    // An entry whose prefab is unset counts as no template, so callers must be ready for null.
    if (found == _poiTypeToPrefab.end() || !found->second) return nullptr;
    const auto made = Instantiate(found->second, _poiCanvas ? _poiCanvas->transform : nullptr);
    if (!made) return nullptr;
    bubble = Shared<IPoiBubble>(SharedFrom(&*made), &*made);
  }
  // The camera that sees the rooms; the meta scene's backdrop camera is tagged as the main one.
  const auto controller = MetaGameController::Find();
  const auto world =
      controller && controller->metagameCamera() ? controller->metagameCamera() : Camera::Main();
  // Set before Init, which may rely on it. The shared null bubble gets a fresh configuration here
  // too.
  bubble->poiBubbleToScreenPositionConfiguration =
      MakeShared<PoiBubbleToScreenPositionConfig>(trigger, _poiCanvas, world, _viewScope);
  bubble->Init();
  return bubble;
}

float PoiBuilder::GetPoiCanvasScaleFactor() const {
  return _poiCanvas ? _poiCanvas->ScaleFactor() : 1;
}

float PoiBuilder::GetLeftPaddingInPixels() const {
  return _viewScope ? _viewScope->OffsetMin().x : 0;
}

float PoiBuilder::GetRightPaddingInPixels() const {
  // The right edge's offset is negative when it lies inside the parent, hence the sign change: an
  // offset of -40 is a padding of 40.
  return _viewScope ? -_viewScope->OffsetMax().x : 0;
}

void PoiBuilder::SetLeftPaddingInPixelsToWidth(float width) {
  // Only x changes; the vertical offset is written back as it was.
  if (_viewScope) _viewScope->SetOffsetMin({width, _viewScope->OffsetMin().y});
}

void PoiBuilder::SetRightPaddingInPixelsToWidth(float width) {
  if (_viewScope) _viewScope->SetOffsetMax({-width, _viewScope->OffsetMax().y});
}

// Reads the collider's own size without applying the transform's scale. Shapes other than box and
// capsule give 0.
float PoiBuilder::GetOriginalHeight(Ref<Collider> collider) {
  if (const auto box = collider.As<BoxCollider>()) return box->size.y;
  if (const auto capsule = collider.As<CapsuleCollider>()) return capsule->height;
  return 0;
}

}  // namespace quillmoor
