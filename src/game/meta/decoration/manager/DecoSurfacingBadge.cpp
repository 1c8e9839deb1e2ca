/*
 * Loads the sprite of a reward's decoration choice in the background, puts it on the thumbnail and
 * then enables the animator.
 */
#include "game/meta/decoration/manager/DecoSurfacingBadge.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/meta/decoration/model/DecoChoice.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoSurfacingBadge) { ENGINE_FIELDS(_thumbnailImage, _animator); }

void DecoSurfacingBadge::Init(Shared<PremiumDecoRewardData> reward) { LoadThumbnail(reward); }

Task<> DecoSurfacingBadge::LoadThumbnail(Shared<PremiumDecoRewardData> reward) {
  // Without a reward or a choice the animator isn't enabled either.
  if (!reward || !reward->decoChoice) co_return;
  const Shared<Sprite> sprite =
      co_await Assets::Load<Sprite>(reward->decoChoice->spriteReference.RuntimeKey()).AsTask();
  // Runs after the load, so the sprite is in place before the animator is enabled; each reference
  // is optional on its own.
  if (_thumbnailImage) _thumbnailImage->sprite = sprite;
  if (_animator) _animator->SetEnabled(true);
}

}  // namespace quillmoor
