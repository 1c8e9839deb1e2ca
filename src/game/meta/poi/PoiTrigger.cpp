/*
 * Ties scene objects to the services found through MetaGameController. A PoiTrigger registers
 * itself with the manager when it awakes, and an instantiator asks the builder for a bubble over
 * the trigger on its own object. ResolutionCanvasScalerAssigner is independent of both and works
 * on the canvas scaler beside it.
 */
#include "game/meta/poi/PoiTrigger.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/window/Screen.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/world/MetaGameController.h"

namespace quillmoor {

ENGINE_DESCRIBE(PoiTrigger) {
  ENGINE_FIELDS(eventId, _registerTrigger);
  ENGINE_METHODS(RegisterTrigger, UnregisterTrigger);
}

ENGINE_DESCRIBE(POIUIInstantiator) {
  ENGINE_FIELDS(_poiType);
  ENGINE_METHODS(CreatePOIUI);
}

ENGINE_DESCRIBE(POIUIInstantiatorOnAwake) {}

ENGINE_DESCRIBE(ResolutionCanvasScalerAssigner) {}

ENGINE_DESCRIBE(PoiSteppedMark) {
  ENGINE_FIELDS(_uncheckedBackground, _checkedBackground, _checkMark);
}

void PoiTrigger::Awake() {
  // Without a controller the manager stays unset, and registering or unregistering does nothing.
  if (const auto controller = MetaGameController::Find()) _poiManager = controller->poiManager;
  RegisterTrigger();
}

void PoiTrigger::RegisterTrigger() {
  if (_registerTrigger && _poiManager) _poiManager->RegisterTrigger(eventId, this);
}

void PoiTrigger::UnregisterTrigger() {
  if (_poiManager) _poiManager->RemoveTrigger(eventId);
}

void POIUIInstantiator::CreatePOIUI() {
  const auto controller = MetaGameController::Find();
  // With no trigger on the object, the builder answers with its null bubble and nothing appears.
  if (controller && controller->poiBuilder)
    controller->poiBuilder->CreatePoi(PoiType(_poiType), GetComponent<PoiTrigger>());
}

void ResolutionCanvasScalerAssigner::OnEnable() {
  // The size is read on enabling, so a later change is taken up at the next enable.
  if (const auto scaler = GetComponent<CanvasScaler>())
    scaler->referenceResolution = {float(Screen::Width()), float(Screen::Height())};
}

}  // namespace quillmoor
