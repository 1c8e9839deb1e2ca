#include "game/audio/mappers/LevelAudioGate.h"

#include "engine/core/Log.h"

namespace quillmoor {

bool LevelAudioGate::HasLevel() {
  engine::NotBuiltYet("flow");
  return true;
}

bool LevelAudioGate::HasGameStarted() {
  engine::NotBuiltYet("flow");
  return true;
}

bool LevelAudioGate::IsSpawningBoosts() {
  engine::NotBuiltYet("flow");
  return false;
}

bool LevelAudioGate::IsLevelOver() {
  engine::NotBuiltYet("flow");
  return false;
}

}  // namespace quillmoor
