/*
 * Fills the decoration inventory from the card's raw data and writes it out. Keys that used to sit
 * under metaGame are lifted to the top level of a copy, which is then handed over as text. The
 * services are looked up when the upgrade runs, and a missing one throws, so the package stays
 * unrecorded and is tried again.
 */
#include "game/save/upgrades/packages/VastmarkEstateMemoryCardSchemaUpgradePackage.h"

#include "engine/reflect/Describe.h"
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(VastmarkEstateMemoryCardSchemaUpgradePackage) {}

Shared<IUpgradePackageHandler>
VastmarkEstateMemoryCardSchemaUpgradePackage::GetUpgradePackageHandler(
    Shared<MemoryCard> memoryCard) {
  return MakeShared<VastmarkEstateMemoryCardSchemaUpgradePackageHandler>(SharedFrom(this),
                                                                         std::move(memoryCard));
}

Task<> VastmarkEstateMemoryCardSchemaUpgradePackageHandler::ImplementUpgrade() {
  const auto card = Service::Get<MemoryCard>();
  const auto decorations = Service::Get<MetaDecoService>();
  const auto inventory = decorations ? decorations->decoChoiceInventoryMemory() : nullptr;
  if (!card || !inventory) throw std::runtime_error("the decoration record is not there to fill");

  // A deep copy, so lifting the keys does not alter the card's own dictionary.
  Json copy = card->rawDictionary().DeepCopy();
  if (!copy.IsObject()) copy = Json::Object();
  const Json meta = copy["metaGame"];
  if (meta.IsObject()) {
    for (const char* key : VastmarkEstateMemoryCardSchemaUpgradePackage::kMovedKeys) {
      // A lifted value replaces one of the same name at the top level; a key that metaGame lacks
      // leaves the top level unchanged.
      if (meta.Contains(key)) copy.Set(key, meta[key]);
    }
  }
  inventory->Initialize(copy.Dump());
  inventory->SaveGame(true);
  co_return;
}

}  // namespace quillmoor
