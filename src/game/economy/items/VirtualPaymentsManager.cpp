/*
 * Routes a purchased catalogue item to the place that keeps its kind: coins to the inventory,
 * power-ups and moves to the item controller or the running match. The public methods in the
 * header look the item up in the database and pass the result to Credit, which picks the route by
 * type.
 */
#include "game/economy/items/VirtualPaymentsManager.h"

#include "engine/reflect/Describe.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/items/ItemController.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

namespace {

void AddPowerUp(const std::string& id, int amount) {
  const auto game = GameManager::Instance();
  // NewPowerUp adds nothing when the entry exists, so exactly one of the two calls credits the
  // amount.
  if (!id.empty() && !game->itemController->NewPowerUp(id, amount))
    game->itemController->IncrementPowerUp(id, amount);
  game->SaveGame(false);
}

void AddMoves(int amount) {
  // During a match the moves go straight to its move limit and are not stored.
  if (Match3Manager::IsInstanceValid()) {
    if (const auto moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>())
      moves->AddRemainingMoves(amount);
    return;
  }
  GameManager::Instance()->itemController->AddConsumible("ExtraMoves", amount);
  GameManager::Instance()->SaveGame(false);
}

}  // namespace

ENGINE_DESCRIBE(VirtualPaymentsManager) { ENGINE_FIELDS(database); }

void VirtualPaymentsManager::Credit(const Shared<VirtualItemConfig>& item, int amount) {
  // A failed lookup arrives here as null.
  if (!item || amount <= 0) return;
  switch (item->type) {
    case VirtualItemTypes::CURRENCY_COINS:
      return Service::Get<InventoryService>()->AddCoins(amount);
    case VirtualItemTypes::POWERUP:
      return AddPowerUp(item->id, amount);
    case VirtualItemTypes::MOVES:
      return AddMoves(amount);
    case VirtualItemTypes::LIFE:
    case VirtualItemTypes::INFINITE_LIFES:
      return GameManager::Instance()->SaveGame(false);
    default:
      return;
  }
}

}  // namespace quillmoor
