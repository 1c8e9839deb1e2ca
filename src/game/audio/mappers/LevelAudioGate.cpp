/*
 * Answers yes-or-no questions about the running level from Match3Manager and its logic, and
 * answers no to all of them when there is no level.
 */
#include "game/audio/mappers/LevelAudioGate.h"

#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"

namespace quillmoor {
namespace {

// Also null when the manager holds no logic, so callers test it before reading a flag.
Ref<Match3Logic> Logic() {
  return LevelAudioGate::HasLevel() ? Match3Manager::Instance()->logic : nullptr;
}

}  // namespace

bool LevelAudioGate::HasLevel() { return Match3Manager::IsInstanceValid(); }
bool LevelAudioGate::HasGameStarted() { return Logic() && Logic()->isMatch3EngineGameStarted; }
bool LevelAudioGate::IsSpawningBoosts() { return Logic() && Logic()->arePreLevelBoostsSpawning; }
bool LevelAudioGate::IsLevelOver() { return HasLevel() && Match3Manager::Instance()->gameOver; }

}  // namespace quillmoor
