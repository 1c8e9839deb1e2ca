#pragma once

#include "game/ui/windows/widgets/FloatingLabel.h"

namespace quillmoor {

/// A number of up to four digits over the board, or a text on the HUD.
class ZRFloatingLabel : public FloatingLabel {
  ENGINE_TYPE(ZRFloatingLabel, FloatingLabel)

 public:
  void EnableLabel(const std::string& text, Color color, Ref<Transform> target, float animTime,
                   Shared<Sprite> sprite) override;
  void EnableLabel(const std::string& text, Ref<Transform> target, float animTime,
                   Shared<Sprite> sprite) override;
  void EnableLabel(const std::string& text, Vec3 uiPosition, float animTime,
                   Shared<Sprite> sprite) override;

 protected:
  void Awake() override;

 private:
  std::array<Ref<Image>, 4> Digits() const { return {myDigit01, myDigit02, myDigit03, myDigit04}; }
  void ShowDigits(std::string_view text);

  Ref<Text> myLabelpro;
  std::vector<Shared<Sprite>> levelNumbers;  ///< By digit.
  Ref<Image> myDigit01, myDigit02, myDigit03, myDigit04;
};

}  // namespace quillmoor
