/*
 * Reads the collect entries of a level document and turns them into preview data and live goals.
 * Deserialize fills destroyTiles, GetData builds the preview from it, and UpdateWinCondition adds
 * a goal to the root and hands it clones of the entries. Reading, the common part of the preview
 * and the cloning sit in the base class, so the concrete serializers differ in their titles, their
 * extra preview data and the goal they add.
 */
#include "game/match3/levels/goals/collect/CollectSerializers.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/levels/goals/collect/DropWinConditions.h"
#include "game/match3/levels/goals/collect/WinCollectTilesSequential.h"
#include "game/match3/tiles/ColorsAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractCollectSerializer) { ENGINE_FIELDS(destroyTiles); }

// The list is replaced only when the payload holds an array made up entirely of objects; otherwise
// the entries stay as they were. An empty array passes the test too and leaves no entries.
void AbstractCollectSerializer::Deserialize(const Json& payload) {
  const Json& entries = RequiredMember(payload, "destroyTiles");
  if (entries.IsArray() && std::ranges::all_of(entries.Items(), &Json::IsObject))
    destroyTiles = FromJson<DestroyTilesList>(entries);
}

WinConditionData AbstractCollectSerializer::Preview(std::string title) const {
  WinConditionData data(destroyTiles.size());
  data.title = std::move(title);
  for (std::size_t i = 0; i < destroyTiles.size(); ++i) {
    data.quantity[i] = destroyTiles[i]->numberRequired;
    data.thumbnails[i] = destroyTiles[i]->uiSprite();
  }
  return data;
}

// The list holds shared pointers, so copying it alone would let a goal's counting change the
// stored entries, whose numbers are read again when totals are added up.
DestroyTilesList AbstractCollectSerializer::CloneEntries() const {
  DestroyTilesList clones;
  for (const Shared<DestroyTilesPair>& entry : destroyTiles) clones.push_back(entry->Clone());
  return clones;
}

ENGINE_DESCRIBE(WinCollectSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectSerializer");
}

WinConditionData WinCollectSerializer::GetData() const {
  WinConditionData data = Preview(COLLECT_WIN_CONDITION_TITLE);
  data.text = Description();
  data.icon = "Collect";
  data.showQuantity = true;
  for (std::size_t i = 0; i < destroyTiles.size(); ++i) {
    data.hasColor[i] = destroyTiles[i]->isByColor;
    // The colour is filled in only for entries by colour; hasColor at the same index tells whether
    // it means anything.
    if (destroyTiles[i]->isByColor) data.color[i] = destroyTiles[i]->tileColor;
  }
  return data;
}

// The first entry decides whether colours are mentioned at all, and a colour is named only when it
// is the sole entry.
std::string WinCollectSerializer::Description() const {
  if (destroyTiles.empty() || !destroyTiles.front()->isByColor) return "Collect All";
  if (destroyTiles.size() > 1) return "Collect all circuits";
  return fmt::format("Collect all {} circuits",
                     ColorsAsset::Current()->GetName(destroyTiles.front()->tileColor));
}

void WinCollectSerializer::UpdateWinCondition(MultipleWinConditions& root) const {
  root.AddGoal<WinCollectTiles>()->destroyTiles = CloneEntries();
}

ENGINE_DESCRIBE(WinCollectSequentialSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectSequentialSerializer");
}

WinConditionData WinCollectSequentialSerializer::GetData() const {
  WinConditionData data = Preview(COLLECT_SEQUENTIAL_WIN_CONDITION_TITLE);
  data.text = "Match the gizmet circuits";
  return data;
}

void WinCollectSequentialSerializer::UpdateWinCondition(MultipleWinConditions& root) const {
  root.AddGoal<WinCollectTilesSequential>()->destroyTiles = CloneEntries();
}

ENGINE_DESCRIBE(ZRDropWinSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.ZRDropWinSerializer");
}

WinConditionData ZRDropWinSerializer::GetData() const {
  WinConditionData data = Preview(DROP_ITEM_WIN_CONDITION_TITLE);
  data.showQuantity = true;
  return data;
}

void ZRDropWinSerializer::UpdateWinCondition(MultipleWinConditions& root) const {
  root.AddGoal<ZRDropWinCondition>()->destroyTiles = CloneEntries();
}

}  // namespace quillmoor
