#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// The look of a choice's bubble in one picker, selected and not.
class DecoChoiceSkin : public Asset {
  ENGINE_TYPE(DecoChoiceSkin, Asset)

 public:
  struct StateSkin {
    ENGINE_STRUCT(StateSkin)
    AssetReferenceQuillmoorSprite iconAssetReference;
    AssetReferenceQuillmoorSprite backgroundAssetReference;
    AssetReferenceQuillmoorSprite snowflakeContainer;  ///< The frame around the star price.
    Color decorationsColor{1, 1, 1, 1};

    /// Icon, background, price frame; empty ones too.
    std::vector<const AssetReferenceQuillmoorSprite*> GetSpriteReferences() const;
  };

  StateSkin GetSkin(bool isSelected) const { return isSelected ? selectedSkin : unselectedSkin; }
  /// Selected first.
  std::vector<const StateSkin*> GetSkins() const { return {&selectedSkin, &unselectedSkin}; }
  /// Every picture of both looks.
  Task<> LoadSkin();
  static Task<> LoadSprite(AssetReferenceQuillmoorSprite spriteReference);
  void ReleaseSkin();

  StateSkin selectedSkin;
  StateSkin unselectedSkin;
};

}  // namespace quillmoor
