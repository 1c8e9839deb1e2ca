/*
 * Collects points from tiles, board pieces and free-fall pieces into one score, and runs the
 * cascade multiplier beside it. Each round of destroyed matches raises the multiplier and restarts
 * a countdown; when the countdown runs out, the multiplier falls back to 1. InitComponent
 * subscribes to the events and then calls Reset, which needs Match3Manager and its configuration
 * to exist already.
 */
#include "game/match3/board/score/ScoreSystem.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/match3/board/pieces/AbstractBoardPiece.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {
namespace {

constexpr int kPointsPerMultiplierStep = 50;
constexpr int kMaxMultiplierInPlay = 10;

}  // namespace

ENGINE_DESCRIBE(ScoreSystem) {}

void ScoreSystem::InitComponent() {
  AbstractTile::OnAddScore.Add(this, &Self::HandleOnAddScore);
  AbstractBoardPiece::OnAddScore.Add(this, &Self::HandleOnAddScore);
  Match3Logic::OnFreeFallPieceCreated.Add(this, &Self::HandleOnAddScore);
  Match3Logic::OnDestroyLastFoundMatches.Add(this, &Self::IncreaseMultiplier);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
  Reset();
}

void ScoreSystem::Reset() {
  SetScore(0);
  _timeToWait = 0;
  // Replaces the field's initial 15, so play is capped at 10.
  MaxMultiplier = kMaxMultiplierInPlay;
  _multiplierWait = Match3Manager::Instance()->configuration()->scoreMultiplierWait;
  ResetMultiplier();
}

void ScoreSystem::SetScore(int score) {
  _score = score;
  OnScoreUpdated();
}

int ScoreSystem::AddScore(int newScore, bool multiplied) {
  SetScore(_score + CalculateNewPoints(newScore, multiplied));
  return _score;
}

int ScoreSystem::CalculateNewPoints(int newBasePoints, bool applyMultiplier) const {
  // The first step adds nothing: at multiplier 3, 100 base points give 100 + 50 * 2 = 200; at the
  // cap of 10 the bonus is 450.
  return newBasePoints + (applyMultiplier ? kPointsPerMultiplierStep * (Multiplier - 1) : 0);
}

void ScoreSystem::IncreaseMultiplier() {
  Multiplier = std::min(Multiplier + 1, MaxMultiplier);
  // The old countdown must stop first, or two routines would both drain _timeToWait and halve the
  // wait.
  _countDown.Stop();
  _countDown = StartRoutine(CountDownMultiplier());
}

void ScoreSystem::ResetMultiplier() {
  Multiplier = 1;
  _countDown.Stop();
}

void ScoreSystem::HandleOnAnyTileDestroyed() {
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, Match3TurnDirector::TurnStates::Basic, 0, Bind(this, &Self::ResetCountDown));
}

Routine ScoreSystem::CountDownMultiplier() {
  ResetCountDown();
  // ResetCountDown may refill _timeToWait while this loop runs, which prolongs the same countdown
  // instead of starting another.
  while (_timeToWait > 0) {
    _timeToWait -= Time::DeltaTime();
    co_await NextFrame();
  }
  Multiplier = 1;
}

std::string ScoreSystem::FormatScore(int score) {
  if (score < 1000) return std::to_string(score);
  const std::string grouped = FormatValue(score, "#,##0");
  const auto localization = Service::Get<LocalizationService>();
  if (!localization) return grouped;
  const std::string separator = localization->Localize("SCORE_SEPARATOR");
  // The separator's own "<SPACE>" mark is resolved first: with that mark, 12345 goes from "12,345"
  // to "12 345".
  return strings::Replace(grouped, ",", strings::Replace(separator, "<SPACE>", " "));
}

}  // namespace quillmoor
