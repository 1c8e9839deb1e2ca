/*
 * Launches boost effects at tiles, grants stored bonus moves and settles the cost later. `Enter`
 * starts the `ApplyBoosts` routine, which waits for the effects to end, then for the bonus moves
 * to land, and then announces that it has finished. What was applied stays in the members until a
 * tile is destroyed during play, when `HandleOnAnyTileDestroyed` consumes it from the inventory.
 * The state can be entered again before that, so the selected boosts and the bonus moves carry
 * over between visits.
 */
#include "game/match3/flow/states/ApplyBoostsState.h"

#include "engine/reflect/Describe.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {
namespace {

using QuillmoorConstants::EXTRA_MOVES_BOOST_NAME;

/// A blocker counts as what it releases.
bool HoldsPowerPiece(Ref<AbstractTile> tile) {
  const int tileType = tile->GetFinalTileType();
  return tileType >= 0 &&
         TileTypeAsset::Current()->GetTileFamily(tileType) == TileTypeAsset::FAMILY_TRIGGER;
}

}  // namespace

ENGINE_DESCRIBE(ApplyBoostsState) {}

void ApplyBoostsState::Enter(const ValueMap& parameters) {
  _useSpawnZones = !parameters.GetOr(CAME_FROM_EXTENDER_PARAMETER);
  // The exchange makes just the first visit count as pre-level; later ones pass false.
  _myOwner->StartRoutine(ApplyBoosts(std::exchange(_applyingPreLevelBoosts, false)));
}

Routine ApplyBoostsState::ApplyBoosts(bool isPreLevel) {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  Boosts boosts = context->selectedBoosts;
  // Appended, not assigned, because boosts from an earlier visit may still be uncharged. The
  // unlimited ones join the local list alone, since they are consumed with a different flag.
  _selectedBoosts.insert(_selectedBoosts.end(), boosts.begin(), boosts.end());
  _unlimitedBoosts = context->unlimitedBoosts;
  boosts.insert(boosts.end(), _unlimitedBoosts.begin(), _unlimitedBoosts.end());

  if (!boosts.empty()) {
    _myOwner->arePreLevelBoostsSpawning = isPreLevel;
    co_await PlaceBoosts(boosts);
  }
  co_await AddBonusMoves();
  if (!boosts.empty() || _bonusMoves > 0) {
    // Entering again before the first charge would otherwise subscribe the handler twice.
    Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this);
    Match3TurnDirector::OnAnyTileDestroyed.Add(this, &ApplyBoostsState::HandleOnAnyTileDestroyed);
  }
  context->selectedBoosts.clear();
  Match3Logic::OnApplyBoostsFinished();
  _myOwner->arePreLevelBoostsSpawning = false;
}

Routine ApplyBoostsState::PlaceBoosts(Boosts boosts) {
  _myOwner->areBoostsSpawning = true;
  std::set<BoardCoord> usedCells;
  std::vector<ObjectRef> effects;
  for (const Shared<InGameBoostConfig>& boost : boosts) {
    const bool placesPieces = boost->boostType != QuillmoorConstants::CHARACTER_POWER_UP_BOOST_NAME;
    // A character power-up gets no targets and so launches nothing here, yet it is charged with
    // the rest.
    const TileList targets = placesPieces ? FindTargets(boost->boostType, usedCells) : TileList();
    // The shorter list decides: three effects and two targets launch two.
    for (std::size_t i = 0; i < std::min(targets.size(), boost->boostEffects.size()); ++i) {
      // The targets were picked before the delays between launches, and a tile may have gone
      // since.
      if (!targets[i]) continue;
      usedCells.insert(targets[i]->BoardPiece()->BoardPosition);
      effects.push_back(DestroyEffect::LaunchFrom(boost->boostEffects[i], targets[i]));
      co_await Seconds(BOOST_SPAWN_DELAY);
    }
    _myOwner->areBoostsSpawning = false;
  }
  // A reference turns false once its effect is destroyed, so this waits for the last of them.
  co_await While([effects] {
    return std::ranges::any_of(effects, [](ObjectRef effect) { return bool(effect); });
  });
}

TileList ApplyBoostsState::FindTargets(const std::string& boostType,
                                       const std::set<BoardCoord>& usedCells) const {
  TileList plain, special;
  for (const Ref<AbstractTile>& tile :
       Match3Manager::Instance()
           ->aiSearchController->GetAllPreLevelBoostTargets(boostType, _useSpawnZones)
           .tiles) {
    if (usedCells.contains(tile->BoardPiece()->BoardPosition)) continue;
    (HoldsPowerPiece(tile) ? special : plain).push_back(tile);
  }
  ListExtensions::Shuffle(plain);
  ListExtensions::Shuffle(special);
  // Tiles that hold power pieces go last, so they are hit only when the plain ones run out: two
  // plain tiles and three effects use both and one special tile.
  plain.insert(plain.end(), special.begin(), special.end());
  return plain;
}

Routine ApplyBoostsState::AddBonusMoves() {
  const Ref<LoseMoves> moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>();
  const int stored =
      Service::Get<InventoryService>()->GetBoostQuantity(EXTRA_MOVES_BOOST_NAME)->boostCount;
  // Moves already granted stay in the inventory until they are charged. With 3 granted and 5 now
  // stored, 2 are new.
  const int count = stored - _bonusMoves;
  if (!moves || count < 1) co_return;

  _bonusMoves = stored;
  const TaskSource<> landed;
  ZRGame::Instance()->UI()->SendExtenderMoveFlyers(
      {}, count, [landed] { landed.SetResult(); }, true);
  moves->GrantExtraMoves(count);  // The HUD counts them up as they land.
  co_await landed;
}

void ApplyBoostsState::HandleOnAnyTileDestroyed() {
  // Tiles destroyed before play leave the subscription in place, so the charge waits for the first
  // one during play.
  if (!_myOwner->IsPlaying()) return;
  Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this);

  const Shared<InventoryService> inventory = Service::Get<InventoryService>();
  for (const auto& boost : std::exchange(_unlimitedBoosts, {}))
    inventory->ConsumeBoost(boost->boostType, true);
  BlackBoard::Instance()->unlimitedBoosts.clear();
  for (const auto& boost : std::exchange(_selectedBoosts, {}))
    inventory->ConsumeBoost(boost->boostType, false);

  if (_bonusMoves < 1) return;
  for (int move = 0; move < _bonusMoves; ++move)
    inventory->ConsumeBoost(EXTRA_MOVES_BOOST_NAME, false);
  if (const auto analytics = Service::Get<ZuraService>())
    analytics->SendAdsBonusMovesConsumedEvent(_bonusMoves);
  // Must fall together with the stock, because `AddBonusMoves` takes the difference. Left at 3, it
  // would make three newly stored moves count as 0.
  _bonusMoves = 0;
}

}  // namespace quillmoor
