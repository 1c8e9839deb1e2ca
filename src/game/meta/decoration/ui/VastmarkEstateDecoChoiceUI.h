/*
 * Extends the common choice bubble with the estate's own parts. The overrides add to the base
 * class's steps rather than replace them, and the scene references may be left unset, as each is
 * checked before use.
 */
#pragma once

#include "game/Game.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"

namespace quillmoor {

/// An estate choice's bubble: price, title, loading effect and a highlight while it is affordable.
class VastmarkEstateDecoChoiceUI : public DecoChoiceUI {
  ENGINE_TYPE(VastmarkEstateDecoChoiceUI, DecoChoiceUI)

 public:
  Task<> Populate(Shared<DecoChoiceUIModel> model) override;
  Task<> SetupInternalComponents() override;
  void UpdateUIForSelectedStatus() override;
  void OnDecoChoicePressed() override;

  void UpdateAnimator();
  void StartLoadingSequence(const Shared<DecoChoiceUIModel>& model);
  void StopLoadingSequence();
  static void SetupImage(Ref<Image> image, const AssetReferenceQuillmoorSprite& reference);

 protected:
  void OnEnable() override;

 private:
  Ref<Animator> _animator;
  // When set, a choice in the Unlocked or Seen state is drawn as selected.
  bool _handlePurchasedAsSelected = false;
  Ref<Image> _iconImage;
  Ref<Image> _snowflakesContainer;
  Ref<Image> _divider;
  Ref<SceneObject> _purchaseCostHolder;
  Ref<Text> _purchaseCost;
  Ref<Text> _choiceTitle;
  Ref<SelfContainedAnimation> _loadingAnimation;
  Ref<Image> _loadingImage;
  // Result of the last UpdateUIForSelectedStatus, kept so that enabling can repeat it.
  bool _canPurchase = false;
};

}  // namespace quillmoor
