/*
 * Holds helpers that work around a character's choice of targets: one marks the chosen tiles, one
 * takes tile kinds out of the spawners, and one switches a character off when its drops are no
 * longer needed. Each signs up in Awake and then waits for an event, either a shared one or that
 * of an actor on its own object. The last two depend on neighbouring components and stay idle when
 * those are not there. The limiter also asks the spawn helper for its template, to learn whether
 * the character adds drop tiles at all.
 */
#include "game/match3/actors/veltrin/helpers/SelectionHelpers.h"

#include "engine/reflect/Describe.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/actors/veltrin/actors/RecolectTilesOfTypeBaseBehaviourActor.h"
#include "game/match3/actors/veltrin/actors/SelectTargetsBaseBehaviourActor.h"
#include "game/match3/actors/veltrin/helpers/BoardChangeHelpers.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/collect/DropWinConditions.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(SpawnTargettingEffectBaseBehaviourHelper) { ENGINE_FIELDS(targettingEffectPrefab); }
ENGINE_DESCRIBE(RemoveRuleFromSpawnersBaseBehaviourHelper) {
  ENGINE_FIELDS(toRemoveFromSpawnersData);
}
ENGINE_DESCRIBE(DroppersSelectorLimiterBaseBehaviourHelper) {}

// Marking targets.

void SpawnTargettingEffectBaseBehaviourHelper::Awake() {
  AbstractBaseBehaviourHelper::Awake();
  SelectTargetsBaseBehaviourActor::OnTargetsSelected.Add(
      this, &SpawnTargettingEffectBaseBehaviourHelper::HandleOnTargetsSelected);
}

void SpawnTargettingEffectBaseBehaviourHelper::OnDestroy() {
  SelectTargetsBaseBehaviourActor::OnTargetsSelected.RemoveAll(this);
}

void SpawnTargettingEffectBaseBehaviourHelper::HandleOnTargetsSelected(
    const std::vector<Ref<Match3BoardPiece>>& pieces) {
  for (const auto& piece : pieces) {
    // Pieces that are gone or hold no tile are passed over, since the mark is attached to the tile
    // and not to the cell.
    if (piece && piece->Tile()) SpawntargettingEffect(piece->Tile()->transform);
  }
}

void SpawnTargettingEffectBaseBehaviourHelper::SpawntargettingEffect(Ref<Transform> tileTransform) {
  if (!targettingEffectPrefab || !tileTransform) return;
  // The tile is the parent, so the mark moves and disappears with it. The world position is then
  // set to the tile's own, whatever offset the prefab carries.
  const auto effect = Instantiate(targettingEffectPrefab, tileTransform);
  effect->transform->SetPosition(tileTransform->Position());
}

// Taking kinds out of the spawners.

void RemoveRuleFromSpawnersBaseBehaviourHelper::Awake() {
  AbstractBaseBehaviourHelper::Awake();
  recollect = GetComponent<RecolectTilesOfTypeBaseBehaviourActor>();
  // Without a collector on the same object there is no event to wait for, and the spawners keep
  // their rules.
  if (recollect)
    recollect->OnRecollect.Add(this,
                               &RemoveRuleFromSpawnersBaseBehaviourHelper::HandleOnRecollected);
}

void RemoveRuleFromSpawnersBaseBehaviourHelper::OnDestroy() {
  if (recollect) recollect->OnRecollect.RemoveAll(this);
}

// Erases the entries from the spawners' live rules; nothing here puts them back. A second call
// finds no more matches and does no harm.
void RemoveRuleFromSpawnersBaseBehaviourHelper::RemoveRuleEntriesFromSpawners() {
  if (!Match3Manager::IsInstanceValid()) return;
  const auto current = Match3Manager::Instance()->gameBoard();
  for (const auto& spawner : TileSpawnerBehavior::allTileSpawners) {
    // The list of spawners is shared by all boards, so those standing on another board are passed
    // over.
    if (!spawner || !spawner->BoardPiece || spawner->BoardPiece->Board != current) continue;
    for (const auto& entry : toRemoveFromSpawnersData) {
      for (const auto& rule : spawner->tileSpawnRules) {
        if (!rule) continue;
        auto& entries = rule->ruleEntries;
        // Going backwards keeps the remaining indexes right after an erase, so two matching
        // entries side by side both go.
        for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
          const auto& ruleEntry = entries[i];
          if (!ruleEntry) continue;
          // For colour 3 with ifByColorOnlyNormals, a rule entry of colour 3 and type 0 goes,
          // while colour 3 with type 5 stays; without that flag both go. When isByColor is off,
          // only the type counts and the colour is ignored.
          const bool goes =
              entry.isByColor ? ruleEntry->RuleTileColor() == entry.specificColor &&
                                    (!entry.ifByColorOnlyNormals || ruleEntry->RuleTileType() == 0)
                              : ruleEntry->RuleTileType() == entry.tileType;
          if (goes) entries.erase(entries.begin() + i);
        }
      }
    }
  }
}

// The limit on droppers.

void DroppersSelectorLimiterBaseBehaviourHelper::Awake() {
  AbstractBaseBehaviourHelper::Awake();
  selectTargetsBaseBehaviourActor = GetComponent<SelectTargetsBaseBehaviourActor>();
  spawnTileAtBaseBehaviourHelper = GetComponent<SpawnTileAtBaseBehaviourHelper>();
  if (!spawnTileAtBaseBehaviourHelper) return;
  const auto tile = spawnTileAtBaseBehaviourHelper->GetTilePrefab();
  // Only a character that adds drop tiles can be limited, so for others the event is not even
  // heard. GetTilePrefab loads the template if needed, which makes the order of the two Awake
  // calls unimportant.
  if (tile && tile.Is<DropTile>())
    AbstractBaseBehaviour::OnActionStarted.Add(
        this, &DroppersSelectorLimiterBaseBehaviourHelper::HandleOnActionStarted);
}

void DroppersSelectorLimiterBaseBehaviourHelper::OnDestroy() {
  AbstractBaseBehaviour::OnActionStarted.RemoveAll(this);
}

void DroppersSelectorLimiterBaseBehaviourHelper::HandleOnActionStarted(
    Ref<AbstractBaseBehaviour> behaviour) {
  // Every behaviour raises this event, so the first test picks out this character's own act. The
  // check is made afresh at the start of each act.
  if (baseBehaviour && behaviour == Ref<AbstractBaseBehaviour>(baseBehaviour) &&
      CheckBaseBehaviourNeedsDeactivation())
    baseBehaviour->DisableBehaviour();
}

bool DroppersSelectorLimiterBaseBehaviourHelper::CheckBaseBehaviourNeedsDeactivation() const {
  if (!Match3Manager::IsInstanceValid() || !selectTargetsBaseBehaviourActor) return false;
  const auto conditions = Match3Manager::Instance()->WinConditions();
  if (!conditions) return false;
  const auto all = conditions->GetWinConditions();
  // Only the first win condition is looked at: a drop goal further down the list does not limit
  // the character. A missing manager, selector or condition also answers false and leaves the
  // character on.
  if (all.empty() || !all.front().Is<ZRDropWinCondition>()) return false;
  return selectTargetsBaseBehaviourActor->HasPendingSpawn();
}

}  // namespace quillmoor
