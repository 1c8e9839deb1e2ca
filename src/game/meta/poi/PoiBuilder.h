#pragma once

#include "engine/containers/OrderedMap.h"
#include "game/meta/poi/PoiType.h"

namespace quillmoor {

class IPoiBubble;
class PoiBubble;
class PoiBubbleNullObject;
class PoiTrigger;

/// A bubble template for a kind of point of interest.
struct PoiTypeToPrefab {
  ENGINE_STRUCT(PoiTypeToPrefab)
  PoiType poiType = PoiType::Free;
  Ref<PoiBubble> prefabBubble;
};

/// Makes the bubble of a kind over a trigger.
class PoiBuilder : public Component {
  ENGINE_TYPE(PoiBuilder, Component)

 public:
  static const Shared<PoiBubbleNullObject>& NULL_POI_BUBBLE();

  /// The shared null bubble without a trigger; none when the kind has no template.
  Shared<IPoiBubble> CreatePoi(PoiType poiType, Ref<PoiTrigger> trigger);

  Ref<Camera> poiCamera() const { return _camera; }
  Ref<Canvas> poiCanvas() const { return _poiCanvas; }
  Ref<RectTransform> viewScope() const { return _viewScope; }
  float GetPoiCanvasScaleFactor() const;

  float GetLeftPaddingInPixels() const;
  float GetRightPaddingInPixels() const;
  void SetLeftPaddingInPixelsToWidth(float width);
  void SetRightPaddingInPixelsToWidth(float width);

  static float GetOriginalHeight(Ref<Collider> collider);

 protected:
  void Awake() override;

 private:
  Ref<Camera> _camera;
  Ref<Canvas> _poiCanvas;
  Ref<RectTransform> _viewScope;
  std::vector<PoiTypeToPrefab> _prefabsList;
  OrderedMap<PoiType, Ref<PoiBubble>> _poiTypeToPrefab;
};

}  // namespace quillmoor
