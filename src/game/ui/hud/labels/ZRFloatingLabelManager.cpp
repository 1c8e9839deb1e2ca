/*
 * Keeps one pool of labels per template and, for decrements, a dictionary from each counter to its
 * current label. A label is free again as soon as its object is inactive, so nothing is handed
 * back explicitly. Decrement labels come from the same pools, but must leave the dictionary when
 * they end.
 */
#include "game/ui/hud/labels/ZRFloatingLabelManager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/ui/hud/labels/DecrementScoreTextController.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRFloatingLabelManager) {}

Ref<FloatingLabel> ZRFloatingLabelManager::ShowLabel(const std::string& text, Vec3 uiPosition,
                                                     float animTime, Shared<Sprite> image,
                                                     int indexCache) {
  const Ref<FloatingLabel> label = GetLabelFromPool(indexCache);
  label->EnableLabel(text, uiPosition, animTime, std::move(image));
  return label;
}

Ref<FloatingLabel> ZRFloatingLabelManager::GetLabelFromPool(int cacheIndex) {
  // Has to precede the reference below, since growing the outer list may move the inner ones. An
  // index without a template throws at `at`.
  labelsLists.resize(floatingLabel.size());
  auto& labels = labelsLists.at(cacheIndex);
  for (const Ref<FloatingLabel>& label : labels) {
    // The label is returned still inactive, so the caller must enable it before asking again, or
    // the same one is handed out twice.
    if (!label->sceneObject->ActiveSelf()) return label;
  }
  const Ref<SceneObject> object = Instantiate(floatingLabel[cacheIndex], transform);
  // Now a new label is in the same state as a reused one, and `EnableLabel` is what activates
  // either.
  object->SetActive(false);
  object->transform->SetAsFirstSibling();
  // The board's camera lives in another scene, so no template can name it.
  if (!camera3D && Match3Manager::IsInstanceValid())
    camera3D = Match3Manager::Instance()->gameCamera;
  const Ref<Canvas> canvas = Canvas::RootOf(*this);
  const auto label = object->GetComponent<FloatingLabel>();
  // Set once, when the label is made; a reused label keeps these cameras.
  label->SetCameras(camera3D,
                    canvas->GetRenderMode() == RenderMode::Camera ? canvas->GetCamera() : nullptr);
  return labels.emplace_back(label);
}

void ZRFloatingLabelManager::ManageDecrementLabel(const std::string& text,
                                                  Ref<Transform> uiPosition, float animTime,
                                                  Shared<Sprite> image, int indexCache) {
  constexpr int kDecrementGradient = 3;
  // `[]` adds an empty entry for a new counter, and the reference lets the label below be stored
  // straight into it. While that label lives, later calls only change its text: "-1" becomes "-2"
  // in place.
  Ref<DecrementScoreTextController>& label = decrementLabelDictionary[uiPosition];
  if (!label) {
    label = ShowLabel(text, uiPosition->Position(), animTime, std::move(image), indexCache)
                ->GetComponent<DecrementScoreTextController>();
    // The label may have served another counter before, so its owner and gradient are set anew.
    // Its template needs a `DecrementScoreTextController` with at least four gradients, because
    // index 3 is read with `at`.
    label->SetID(uiPosition);
    label->SetColorGradient(kDecrementGradient);
  }
  label->UpdateText(text);
}

void ZRFloatingLabelManager::RemoveDecrementLabel(Ref<DecrementScoreTextController> controller) {
  // Searched by label, as the dictionary is keyed by counter. A label that is not listed removes
  // nothing, so a second discard does no harm.
  std::erase_if(decrementLabelDictionary,
                [&](const auto& entry) { return entry.second == controller; });
}

}  // namespace quillmoor
