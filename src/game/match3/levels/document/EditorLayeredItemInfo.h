#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

/// Whether a cleared layer counts for its goal at once, or when its flier reaches the goal panel.
enum class CollectionAnimationType { None, Flyer };

/// One kind of layer that a cell can carry.
struct LayeredItemInfo {
  ENGINE_STRUCT(LayeredItemInfo)

  std::string Name;
  /// Built when a cell first shows this kind, so that a level loads only the kinds it has.
  AssetReference RendererPrefab;
  std::vector<Shared<Sprite>> EffectSprites;  ///< What flies out, by the hits that were left.
  Shared<Sprite> ObjectiveSprite = nullptr;
  Ref<SceneObject> FlyOutProjectilePrefab = nullptr;
  CollectionAnimationType collectionAnimationType = CollectionAnimationType::None;

  /// The renderer's template, built at the first call; empty when the kind has none.
  Ref<SceneObject> Renderer() const;
};

/// The table of layer kinds. A kind joins with {"extend": "EditorLayeredItemInfo", "items": [...]}.
class EditorLayeredItemInfo : public Asset {
  ENGINE_TYPE(EditorLayeredItemInfo, Asset)

 public:
  static Shared<EditorLayeredItemInfo> Instance();
  /// The first kind of that name, or null.
  static const LayeredItemInfo* GetLayeredInfoByName(std::string_view name);

  std::vector<LayeredItemInfo> items;
};

}  // namespace quillmoor
