// The rules of the troll obstacles' templates that loading alone does not test.

#include <set>

#include "apps/harness/Registered.h"
#include "apps/harness/checks/ContentCheck.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/SceneObject.h"
#include "game/match3/obstacles/troll/TrollBallTile.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystalColorSelections.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystalRenderer.h"

namespace harness {
namespace {

using namespace engine;
using namespace quillmoor;

// The row check counts colour types from 1 up to this number, so it is the highest type as well as
// how many there are. CountColors adds up seven colours by name, so a new colour has to be added
// in both places.
constexpr int kColors = 7;

// Adds the colour values of one entry: with red, green and blue at 1 and the rest at 0 it gives 3.
int CountColors(const TrollCrystalColors& entry) {
  return entry.red() + entry.green() + entry.cyan() + entry.yellow() + entry.orange() +
         entry.pink() + entry.blue();
}

// An entry stands for one number of crystals and has to name as many colours. One for 3 crystals
// that names only red and blue is logged as 3 against 2.
void CheckSelections(const TrollCrystalColorSelections& selections, const std::string& source) {
  for (const TrollCrystalColors& entry : selections.trollCrystalColorsList()) {
    if (CountColors(entry) != entry.numberOfTrollCrystals()) {
      Log::Error("{}: the troll crystals of {} colours name {}", source,
                 entry.numberOfTrollCrystals(), CountColors(entry));
    }
  }
}

void CheckTemplate(const SceneObject& root, const std::string& source) {
  for (const auto& ball : root.GetComponentsInChildren<TrollBallTile>(Inactive::Include)) {
    // With no layer, an effect would destroy the ball instead of rolling it.
    if (ball->NumLayers < 1) Log::Error("{}: {} starts with no layer", source, root.Name());
  }
  for (const auto& crystal :
       root.GetComponentsInChildren<TrollCrystalRenderer>(Inactive::Include)) {
    // As a set, the rows may come in any order, and a repeated colour counts once.
    std::set<int> colors;
    for (const auto& row : crystal->trollCrystalColorEffectSerialization())
      colors.insert(row.colorType());
    for (int color = 1; color <= kColors; ++color) {
      if (!colors.contains(color))
        Log::Error("{}: {} has no row for colour {}", source, root.Name(), color);
    }
  }
}

// Loads every catalogue entry and picks the check by the type that came out. A scene object
// without an address fails the first test and is no colour selection either, so it passes
// unchecked.
void CheckTrolls() {
  for (const CatalogueEntry* entry : Catalogue::All()) {
    const Shared<Object> loaded = Catalogue::Load(*entry);
    // A base that only heirs are made from need not be complete.
    if (const auto root = loaded.As<SceneObject>(); root && !entry->addresses.empty()) {
      CheckTemplate(*root, entry->source);
    } else if (const auto selections = loaded.As<TrollCrystalColorSelections>()) {
      CheckSelections(*selections, entry->source);
    }
  }
}

const Registered<ContentCheck> kTrolls({"trolls", CheckTrolls});

}  // namespace
}  // namespace harness
