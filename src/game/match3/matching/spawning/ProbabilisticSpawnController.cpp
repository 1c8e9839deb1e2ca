/*
 * Draws colours from the spawn rule in force and keeps its tile counts through the tiles' init and
 * destroy events. Board setup has to run before the first draw, because it supplies the rule; it
 * also sizes the count tables, and until then tiles are not counted. The free fall replaces the
 * rule and starts a routine that widens the range of entries in use. Its end stops that routine
 * and returns to the board's default rule.
 */
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/MultiColorRendererController.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/startup/boot/GameManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ProbabilisticSpawnController) {}

void ProbabilisticSpawnController::InitComponent() {
  AbstractTile::OnTileGameObjectInit.Add(this, [this](Ref<AbstractTile> tile) { Count(tile, 1); });
  AbstractTile::OnTileGameObjectDestroyed.Add(this,
                                              [this](Ref<AbstractTile> tile) { Count(tile, -1); });
  AbstractBoardRenderer::OnBoardStartedSetup.Add(this, &Self::OnBeginBoardSetup);
  Match3Logic::OnFreeFallStateEnter.Add(this, &Self::HandleOnFreeFallStateEnter);
  Match3Logic::OnFreeFallFinished.Add(this, &Self::HandleOnFreeFallFinished);
  // From here on, draws outside the free fall follow the rule's weights.
  _isEnabled = true;
}

void ProbabilisticSpawnController::OnBeginBoardSetup() {
  TileColorCountNormal.assign(ColorsAsset::Current()->colors.size(), 0);
  // Both tables need one zeroed place for each colour, so the second is copied from the first.
  TileColorCountSpecial = TileColorCountNormal;
  _currentSpawnRule =
      GameManager::Instance()->dynamicDifficultyController->GetDynamicDifficultySpawnRule();
}

void ProbabilisticSpawnController::Count(Ref<AbstractTile> tile, int change) {
  const bool isNormal = tile->tileType == 0;
  std::vector<int>& counts = isNormal ? TileColorCountNormal : TileColorCountSpecial;
  // A colour outside the table is not counted at all, which also covers tables that are still
  // empty.
  if (tile->tileColor < 0 || tile->tileColor >= std::ssize(counts)) return;
  // The count stops at zero: 0 with a change of -1 stays 0.
  counts[tile->tileColor] = std::max(counts[tile->tileColor] + change, 0);
  if (isNormal) tileTotalCount += change;
}

int ProbabilisticSpawnController::GetRandomTileColor() const {
  // The free fall is tested first, so its draws ignore weights even when the component is enabled.
  if (_isInFreeFall) return GetRandomUnweightedTileColor(_currentFreeFallColors);
  return _isEnabled ? GetRandomWeightedTileColor() : GetRandomUnweightedTileColor();
}

int ProbabilisticSpawnController::GetRandomWeightedTileColor() const {
  return _currentSpawnRule->GetRandomWeightedSpawnRule()->color;
}

int ProbabilisticSpawnController::GetRandomUnweightedTileColor(int maxColors) const {
  const RuleEntryList& entries = _currentSpawnRule->ruleEntries;
  // Held between 1 and the size of the rule: for four entries, 0 becomes 1 and 6 becomes 4. The
  // rule must have at least one entry.
  const std::size_t count = std::min<std::size_t>(std::max(maxColors, 1), entries.size());
  return entries[Random::Index(count)]->color;
}

std::vector<int> ProbabilisticSpawnController::GetAllSpawnableColors() const {
  std::vector<int> colors;
  for (const auto& entry : _currentSpawnRule->ruleEntries) {
    if (entry->color >= 0) colors.push_back(entry->color);
  }
  return colors;
}

void ProbabilisticSpawnController::HandleOnFreeFallStateEnter() {
  _isInFreeFall = true;
  // Taken from the old rule before it is replaced, so the fall begins with as many entries as play
  // had. Going from 4 entries to a rule of 6, draws use 4, then 5, then 6.
  _currentFreeFallColors = static_cast<int>(_currentSpawnRule->ruleEntries.size());

  const auto manager = Match3Manager::Instance();
  auto rule = manager->BoardRenderer()->GetSpawnRule(BoardSpawnRuleType::Freefall);
  if (!rule) rule = manager->configuration()->freefallSpawnRule;
  // With no usable free-fall rule the old one stays in force. All its entries are already in use,
  // so there is none to add.
  if (!rule || rule->ruleEntries.empty()) return;
  BuildColorsAhead(*rule, _currentFreeFallColors);
  _currentSpawnRule = rule;

  const auto level = BlackBoard::Instance()->levelInfo();
  // Such a level keeps to the starting colours until the bonus spawns have finished.
  if (level && level->dontAddColorsEarlyDuringFreeFall) {
    Match3Logic::OnFreeFallBonusSpawnsFinished.Add(this,
                                                   &Self::StartAddingColorsDuringFreeFallState);
  } else {
    StartAddingColorsDuringFreeFallState();
  }
}

// The colours that join during the free fall come seconds after it starts, when cascades run.
void ProbabilisticSpawnController::BuildColorsAhead(const TileSpawnRule& rule, int from) const {
  const auto board = Match3Manager::Instance()->BoardRenderer();
  const auto normal = board ? board->FindTileTemplate(TileTypeAsset::NORMAL) : nullptr;
  const auto graphics = normal ? normal->GetComponent<TileGraphicController>() : nullptr;
  // Building ahead is mere preparation, so it is left out when the template or its renderer is
  // missing.
  if (!graphics || !graphics->rendererController) return;
  // Starts at the first entry not yet in use. The lower bound keeps a negative number from turning
  // into a huge unsigned index.
  for (size_t entry = std::max(from, 0); entry < rule.ruleEntries.size(); ++entry) {
    if (rule.ruleEntries[entry] && rule.ruleEntries[entry]->color >= 0)
      graphics->rendererController->BuildAhead(rule.ruleEntries[entry]->color);
  }
}

void ProbabilisticSpawnController::StartAddingColorsDuringFreeFallState() {
  // The event may arrive outside a free fall or when a routine is already held, and must not start
  // another then.
  if (_isInFreeFall && !_addingColors) _addingColors = StartRoutine(AddColorsOnFreeFall());
}

Routine ProbabilisticSpawnController::AddColorsOnFreeFall() {
  const auto waits = Match3Manager::Instance()->configuration()->freefallTimeToNewColor;
  for (std::size_t extra = 0; _currentFreeFallColors < std::ssize(_currentSpawnRule->ruleEntries);
       ++extra) {
    // The last wait repeats once the list runs out: waits of 5 and 3 give 5, 3, 3 and so on. An
    // empty list adds a colour without a set delay.
    co_await Seconds(waits.empty() ? 0 : waits[std::min(extra, waits.size() - 1)]);
    ++_currentFreeFallColors;
  }
}

void ProbabilisticSpawnController::HandleOnFreeFallFinished() {
  _isInFreeFall = false;
  // Stopped before the rule changes, because the routine's loop compares its count with the rule
  // in force.
  _addingColors.Stop();
  _currentSpawnRule =
      Match3Manager::Instance()->BoardRenderer()->GetSpawnRule(BoardSpawnRuleType::Default);
}

}  // namespace quillmoor
