#pragma once

#include "game/ui/windows/widgets/FloatingLabel.h"

namespace quillmoor {

class DecrementScoreTextController;

/// The numbers that float over the level: scores over the board, decrements beside a counter.
class ZRFloatingLabelManager : public FloatingLabelManager {
  ENGINE_TYPE(ZRFloatingLabelManager, FloatingLabelManager)

 public:
  static constexpr int kScoreLabel = 0;
  static constexpr int kDecrementLabel = 2;

  using FloatingLabelManager::ShowLabel;
  Ref<FloatingLabel> ShowLabel(const std::string& text, Vec3 uiPosition, float animTime,
                               Shared<Sprite> image, int indexCache) override;
  /// Shows a label at a counter of the HUD, or rewrites the one that is still there.
  void ManageDecrementLabel(const std::string& text, Ref<Transform> uiPosition, float animTime,
                            Shared<Sprite> image, int indexCache);
  void RemoveDecrementLabel(Ref<DecrementScoreTextController> controller);

 protected:
  Ref<FloatingLabel> GetLabelFromPool(int cacheIndex) override;

 private:
  std::map<Ref<Transform>, Ref<DecrementScoreTextController>> decrementLabelDictionary;
};

}  // namespace quillmoor
