#pragma once

#include "game/startup/boot/Singleton.h"

namespace quillmoor {

/// The bay where the player flips through the maps and flies into one.
class GizmetBayFSM : public Singleton<GizmetBayFSM> {
  ENGINE_TYPE(GizmetBayFSM, Singleton<GizmetBayFSM>)

 public:
  static Ref<GizmetBayFSM> Find() { return ExistObjectOfThisType() ? Instance() : nullptr; }

  bool islockNode = false;
  std::string lockNodechapter;
  int lockNode = 0;  ///< A level number, from 1.
};

}  // namespace quillmoor
