#pragma once

#include "game/match3/characters/CharacterAnimator.h"

namespace quillmoor {

/// The animator of Quillmoor's board characters. Its operations, which animation actions call by
/// name, raise the trigger of the same name on the model's animator and give the body a move of
/// its own, so that a model without clips still reads.
class BoardCharacterAnimator : public CharacterAnimator {
  ENGINE_TYPE(BoardCharacterAnimator, CharacterAnimator)

 public:
  std::string soundOnAttack;  ///< Sounds of the operations; none when empty.
  std::string soundOnHit;
  std::string soundOnThrow;

  void Idle();
  void Walk();
  void Attack();
  void Hit();
  void Throw();
  void Celebrate();

 protected:
  void InitCustomRenderer() override { wasRendererInitializated = true; }

 private:
  void Trigger(const char* name);
  Ref<Transform> Body();
};

}  // namespace quillmoor
