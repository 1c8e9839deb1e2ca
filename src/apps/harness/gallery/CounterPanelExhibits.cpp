// The panels that count towards a board actor's act, over the magpie's market.
#include "apps/harness/commands/Exhibit.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/counters/UICounterPanel.h"

namespace harness {
namespace {

using namespace quillmoor;

constexpr char kTiles[] = "tiles";
constexpr char kTurns[] = "turns";
constexpr char kCount[] = "count";

std::vector<std::string> ListPanels() { return {kTiles, kTurns, kCount}; }

// The three items differ only in flags and in the last call. "tiles" has a bar and no special
// flag, "turns" has a bar and is the turn panel, and "count" drops the bar and is the representing
// panel.
void ShowPanel(apps::HeadlessGame& game, const std::string& item) {
  apps::LevelDriver(game).Start("magpie-market");
  game.StepSeconds(1);
  auto data = MakeShared<UICounterPanelData>();
  data->characterIcon = Assets::Get<Sprite>("Character_Magpie");
  data->usesUIAnchors = true;
  data->usesText = true;
  data->usesBar = item != kCount;
  data->isTurnPanel = item == kTurns;
  data->isRepresentingPanel = item == kCount;
  data->turnsToAct = 3;
  data->tilePair = MakeShared<DestroyTilesPair>(0, false, true, 1, 10);
  // The icon is read from the pair, so the pair has to be set on the line before.
  data->gemIcon = data->tilePair->uiSprite();
  const auto panel = ZRGame::Instance()->UI()->InstantiateUICounterPanel(data);
  if (item == kTurns) {
    // Two turns against a turnsToAct of 3, so the panel is caught between its ends.
    panel->SetCurrentTurns(2);
  } else {
    // "tiles" and "count" both come here, as both are fed by destroyed tiles and not by turns.
    panel->SetCurrentDestroyTiles(6);
  }
  game.StepSeconds(1);
}

const Registered<Exhibit> kCounterPanels({"counter-panel", ListPanels, ShowPanel});

}  // namespace
}  // namespace harness
