/*
 * Lifts chosen objects above a dark layer and later puts them back. CreateScrim makes a camera and
 * a canvas; UI objects are then moved under that canvas, while other objects are moved to the
 * scrim camera's layer and scaled to suit it. Two maps, one for each kind, hold what is needed to
 * undo this, and an object's entry must live until it has been returned. The scrim must exist
 * before a UI object is added, and objects must be returned before the scrim is destroyed.
 */
#include "game/ui/scrim/ScrimSystem.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/ui/scrim/ScrimCanvas.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScrimSystem) { ENGINE_FIELDS(_scrimCanvasPrefab, _scrimCameraPrefab); }

void ScrimSystem::CreateScrim() {
  // Each part is made only if it is missing, so the call can be repeated. The camera comes first
  // because the new canvas is given it.
  if (!_scrimCameraInstance && _scrimCameraPrefab) {
    _scrimCameraInstance = Instantiate(_scrimCameraPrefab);
  }
  if (!_scrimCanvasInstance && _scrimCanvasPrefab) {
    _scrimCanvasInstance = Instantiate(_scrimCanvasPrefab);
    if (const Ref<Canvas> canvas = _scrimCanvasInstance->canvas())
      canvas->SetCamera(_scrimCameraInstance);
  }
}

void ScrimSystem::RemoveScrim() {
  // Must come before the canvas is destroyed: lifted controls are its children and would be
  // destroyed with it.
  RemoveAllObjectsFromScrim();
  if (_scrimCameraInstance) Destroy(_scrimCameraInstance->sceneObject);
  if (_scrimCanvasInstance) Destroy(_scrimCanvasInstance->sceneObject);
  // Cleared so that a later CreateScrim makes a new pair.
  _scrimCameraInstance = nullptr;
  _scrimCanvasInstance = nullptr;
}

void ScrimSystem::RemoveAllObjectsFromScrim() {
  for (const auto& [object, origin] : _nonUIScrimmedTransformToLayer)
    ReturnNonUIObjectFromScrim(object);
  for (const auto& [rect, origin] : _uiScrimmedTransformToOriginalInfo)
    ReturnUIObjectFromScrim(rect);
  // The return methods read the entries but don't erase them; erasing inside the loops above would
  // disturb the iteration.
  _nonUIScrimmedTransformToLayer.clear();
  _uiScrimmedTransformToOriginalInfo.clear();
}

void ScrimSystem::ShowScrim() {
  // Switches the camera alone. The canvas, the lifted objects and their records stay as they are,
  // so the scrim can come back unchanged.
  if (_scrimCameraInstance) _scrimCameraInstance->SetEnabled(true);
}

void ScrimSystem::HideScrim() {
  if (_scrimCameraInstance) _scrimCameraInstance->SetEnabled(false);
}

void ScrimSystem::ShowScrimBackground() {
  if (!_scrimCanvasInstance) return;
  _scrimCanvasInstance->SetScrimAlpha(_scrimCanvasInstance->startingAlpha());
  // Touch blocking goes along with the shade: HideScrimBackground turns both off, so an invisible
  // layer doesn't hold touches.
  if (const Ref<Image> image = _scrimCanvasInstance->scrimImage()) image->raycastTarget = true;
}

void ScrimSystem::HideScrimBackground() {
  if (!_scrimCanvasInstance) return;
  _scrimCanvasInstance->SetScrimAlpha(0);
  if (const Ref<Image> image = _scrimCanvasInstance->scrimImage()) image->raycastTarget = false;
}

void ScrimSystem::AddObjectToScrim(Ref<Transform> object, Action<Ref<Transform>> onReset) {
  if (!object) return;
  // A RectTransform marks a UI object. The kind chosen here also decides which map keeps the
  // record, and ReturnObjectFromScrim makes the same test to find it again.
  if (const Ref<RectTransform> rect = object.As<RectTransform>()) {
    AddUIObjectToScrim(rect, true, std::move(onReset));
  } else {
    AddNonUIObjectToScrim(object, std::move(onReset));
  }
}

void ScrimSystem::ReturnObjectFromScrim(Ref<Transform> object) {
  if (!object) return;
  if (const Ref<RectTransform> rect = object.As<RectTransform>()) {
    ReturnUIObjectFromScrim(rect);
    // Erased after the return, which still needs the entry.
    _uiScrimmedTransformToOriginalInfo.erase(rect);
  } else {
    ReturnNonUIObjectFromScrim(object);
    _nonUIScrimmedTransformToLayer.erase(object);
  }
}

void ScrimSystem::ScrimBoardCells(const std::vector<BoardCoord>& cells) {
  // Makes the scrim if there is none yet, so callers can cut cells without calling CreateScrim
  // first.
  CreateScrim();
  if (_scrimCanvasInstance) _scrimCanvasInstance->ScrimBoardCells(cells);
}

void ScrimSystem::ClearScrimmedBoardCells() {
  if (_scrimCanvasInstance) _scrimCanvasInstance->ClearScrimmedBoardCells();
}

void ScrimSystem::AddUIObjectToScrim(Ref<RectTransform> rect, bool createPlaceholder,
                                     Action<Ref<Transform>> onReset) {
  if (!_scrimCanvasInstance) {
    Log::Error("[ScrimSystem] {} cannot be lifted before the scrim is made", rect->Name());
    return;
  }
  const Ref<Canvas> home = Canvas::RootOf(*rect);
  // Recorded at the first lift only. If the control is lifted again before its return, the first
  // record stays, callback included, so it still goes back to its real home and not to the scrim.
  if (!_uiScrimmedTransformToOriginalInfo.contains(rect)) {
    const int siblingIndex = rect->SiblingIndex();  // Before a placeholder takes the slot.
    _uiScrimmedTransformToOriginalInfo[rect] = {
        .originalParent = rect->Parent(),
        .originalPosition = rect->Position(),
        .placeHolder = createPlaceholder ? MakePlaceholder(rect) : nullptr,
        .originalSiblingIndex = siblingIndex,
        .originalCanvas = home,
        .originalScale = rect->LocalScale(),
        .onResetCallback = std::move(onReset)};
  }
  const Ref<Canvas> scrim = _scrimCanvasInstance->canvas();
  // Keeps the control's size on the screen when the canvases scale differently. With a home scale
  // of 2 and a scrim scale of 1 the ratio is 2: a place 30 units from the origin becomes 60, and
  // both come to 60 pixels.
  const float ratio = home && scrim ? home->ScaleFactor() / scrim->ScaleFactor() : 1;
  // Taken in the home canvas's space, and before the parent changes below.
  const Vec3 place = home ? home->transform->InverseTransformPoint(rect->Position()) : Vec3{};
  rect->SetParent(_scrimCanvasInstance->transform, false);
  rect->SetLocalPosition(ratio * place);
  rect->SetLocalScale(rect->LocalScale() * ratio);
}

Ref<SceneObject> ScrimSystem::MakePlaceholder(Ref<RectTransform> rect) {
  const Ref<RectTransform> holder = RectTransform::Create("Scrim Object Placeholder");
  holder->SetPosition(rect->Position());
  holder->SetRotation(rect->Rotation());
  holder->SetLocalScale(rect->LocalScale());
  holder->SetParent(rect->Parent(), false);
  // Takes the control's own slot among its siblings, so the others keep their order while it is
  // away.
  holder->SetSiblingIndex(rect->SiblingIndex());
  // The copied sizes make a layout reserve the same room for the placeholder as for the control. A
  // control without a LayoutElement gets a placeholder without one.
  if (const Ref<LayoutElement> layout = rect->GetComponent<LayoutElement>()) {
    const Ref<LayoutElement> copy = holder->sceneObject->AddComponent<LayoutElement>();
    copy->SetIgnoreLayout(layout->IgnoresLayout());
    copy->SetMinWidth(layout->MinSize().x);
    copy->SetMinHeight(layout->MinSize().y);
    copy->SetPreferredWidth(layout->PreferredSize().x);
    copy->SetPreferredHeight(layout->PreferredSize().y);
    copy->SetFlexibleWidth(layout->FlexibleSize().x);
    copy->SetFlexibleHeight(layout->FlexibleSize().y);
  }
  return holder->sceneObject;
}

void ScrimSystem::ReturnUIObjectFromScrim(Ref<RectTransform> rect) {
  // An object that was never lifted, or has already been returned and erased, has no entry and is
  // left alone.
  UIScrimmedObjectOriginInfo* origin = _uiScrimmedTransformToOriginalInfo.Find(rect);
  if (!origin || !rect) return;
  // The placeholder leaves at once, so that the control gets its slot back in this frame.
  if (origin->placeHolder) {
    origin->placeHolder->transform->SetParent(nullptr, false);
    Destroy(origin->placeHolder);
  }
  // The parent comes first, because the sibling index and the local scale below are relative to
  // it.
  rect->SetParent(origin->originalParent, false);
  rect->SetPosition(origin->originalPosition);
  rect->SetSiblingIndex(origin->originalSiblingIndex);
  rect->SetLocalScale(origin->originalScale);
  // Called last, so that the callback finds the control back in its place.
  if (origin->onResetCallback) origin->onResetCallback(rect);
}

void ScrimSystem::AddNonUIObjectToScrim(Ref<Transform> object, Action<Ref<Transform>> onReset) {
  // Read before the layer is changed below: it is needed for the return and to find the camera
  // that showed the object until now.
  const int layer = object->sceneObject->Layer();
  _nonUIScrimmedTransformToLayer[object] = {.originalLayer = layer,
                                            .originalPosition = object->Position(),
                                            .originalScale = object->LocalScale(),
                                            .onResetCallback = std::move(onReset)};
  if (_scrimCameraInstance)
    object->sceneObject->SetLayerRecursively(_scrimCameraInstance->sceneObject->Layer());
  FitToScrimCamera(object, layer);
}

void ScrimSystem::FitToScrimCamera(Ref<Transform> object, int layer) {
  if (!_scrimCameraInstance) return;
  const std::vector<Ref<Camera>> cameras = Camera::All();
  // The object's own camera is taken to be the first one whose scene object lies on the object's
  // former layer. If there is none, scale and position stay as they are.
  const auto own = std::ranges::find_if(
      cameras, [&](const Ref<Camera>& camera) { return camera->sceneObject->Layer() == layer; });
  if (own == cameras.end()) return;
  // The object should fill the same share of the view as before: with an orthographic size of 10
  // for the scrim camera and 5 for its own, the ratio is 2 and the scale doubles.
  const float ratio = _scrimCameraInstance->orthographicSize / (*own)->orthographicSize;
  object->SetLocalScale(object->LocalScale() * ratio);
  object->SetPosition(object->Position() - ratio * (*own)->transform->Position());
}

void ScrimSystem::ReturnNonUIObjectFromScrim(Ref<Transform> object) {
  NonUIScrimmedObjectOriginInfo* origin = _nonUIScrimmedTransformToLayer.Find(object);
  if (!origin || !object) return;
  object->sceneObject->SetLayerRecursively(origin->originalLayer);
  object->SetLocalScale(origin->originalScale);
  object->SetPosition(origin->originalPosition);
  if (origin->onResetCallback) origin->onResetCallback(object);
}

void ScrimSystem::AdjustForDifferentCamera(Ref<Transform> object) {
  if (!object || !_scrimCameraInstance) return;
  // Kept before the next line overwrites it, since FitToScrimCamera looks for the former camera by
  // this layer. Unlike a lift, this makes no record, so RemoveScrim doesn't undo it, and it
  // changes the layer of this one object without its children.
  const int layer = object->sceneObject->Layer();
  object->sceneObject->SetLayer(_scrimCameraInstance->sceneObject->Layer());
  FitToScrimCamera(object, layer);
}

}  // namespace quillmoor
