/*
 * Checks that the looks of layered blockers follow their number of layers. Hits are given either
 * to the tile, which passes them on to its renderer, or to the renderer alone, and the tests then
 * read which objects, sprites and sparks are shown. Thornbushes lose blossoms and fade them back
 * in, chargers show one sprite and a set of sparks for their charges, and old standing stones must
 * not change at all.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/legacy/growers/ZRGrowerRegenerableRenderer.h"
#include "game/match3/legacy/layered/LayeredBlockerRenderers.h"
#include "game/match3/obstacles/metal/MetalBlockerTile.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

/// content/levels/tests/layered-blockers.level: thornbushes of two blossoms at 1,1 and 1,6 and of
/// one at 6,3, old standing stones at 2,3 and 2,4, chargers of three charges at 4,1 and 4,6.
class LayeredBlockersTest : public LevelTest {
 protected:
  // Gives nullptr when the cell has no tile or the tile has no graphics controller.
  template <typename T>
  Ref<T> LookAt(BoardCoord cell) {
    const auto tile = TileAt(cell);
    return tile && tile->tileGraphicController
               ? tile->tileGraphicController->GetRendererComponent().As<T>()
               : nullptr;
  }
  // The two flags stand for the one-blossom and the two-blossom picture. Just one picture is shown
  // at a time, so a full bush reads false, true and not true, true.
  static std::pair<bool, bool> Blooms(Ref<ZRGrowerRegenerableRenderer> look) {
    return {look->regenGOs.at(0)->ActiveSelf(), look->regenGOs.at(1)->ActiveSelf()};
  }
};

TEST_F(LayeredBlockersTest, AThornbushLosesABlossomAtEachHitAndFadesTheSecondBackIn) {
  StartLevel("layered-blockers");
  const auto bush = TileAt({1, 1}).As<MetalBlockerTile>();
  const auto look = LookAt<ZRGrowerRegenerableRenderer>({1, 1});
  ASSERT_TRUE(bush && look);
  ASSERT_EQ(look->regenGOs.size(), 2u);
  EXPECT_EQ(look->regenGOs[0]->Layer(), look->sceneObject->Layer());
  EXPECT_EQ(look->layersRegen, 2);
  EXPECT_EQ(Blooms(look), std::pair(false, true)) << "two blossoms";
  EXPECT_EQ(Blooms(LookAt<ZRGrowerRegenerableRenderer>({6, 3})), std::pair(true, false));

  bush->HitBlockerTile();
  // The hit went to the tile, so its own count and the renderer's must both drop to 1.
  EXPECT_EQ(bush->NumLayers, 1);
  EXPECT_EQ(look->layersRegen, 1);
  EXPECT_EQ(Blooms(look), std::pair(true, false)) << "one blossom left";

  // The fade plays on a separate renderer laid over the bush, so its material is fetched
  // beforehand and watched while time is stepped.
  const auto fade = look->topLayerAppearRenderer->OwnMaterial();
  look->RegenBlocker();
  EXPECT_EQ(look->layersRegen, 2);
  EXPECT_EQ(Blooms(look), std::pair(true, false)) << "the second blossom fades in first";
  Game().StepSeconds(0.5f);
  // The alpha rises evenly over one second, so half a second in it stands near 0.5, and 0.4 s
  // later near 0.9.
  EXPECT_NEAR(fade->GetFloat("_Alpha"), 0.5f, 0.06f);
  Game().StepSeconds(0.4f);  // The fade takes a whole second, at any frame rate.
  EXPECT_NEAR(fade->GetFloat("_Alpha"), 0.9f, 0.06f);
  EXPECT_EQ(Blooms(look), std::pair(true, false));
  Game().StepSeconds(0.6f);  // Then a pause of 0.2 s.
  // By now 1.5 s have passed, more than the fade and the pause together (1.2 s). The two-blossom
  // picture has taken over and the overlay is back at 0.
  EXPECT_EQ(Blooms(look), std::pair(false, true));
  EXPECT_EQ(fade->GetFloat("_Alpha"), 0.f);
}

TEST_F(LayeredBlockersTest, BottomLayersAreLostOnlyOnceTheRegrowingOnesHaveGone) {
  StartLevel("layered-blockers");
  const auto look = LookAt<ZRGrowerRegenerableRenderer>({1, 6});
  ASSERT_TRUE(look);
  // Three layers of which one is fixed, drawn by a renderer of its own.
  const auto bottom =
      look->sceneObject->transform->Find("Blooming")->GetComponent<SpriteRenderer>();
  look->nonRegenSpriteRenderers = {bottom};
  // Three layers in all, less the one that is fixed, leaves two that can regrow.
  look->Init({3, false, 1, look->ownerTile});
  EXPECT_EQ(look->layersRegen, 2);
  EXPECT_EQ(look->layersNonRegen, 1);
  EXPECT_TRUE(bottom->IsEnabled());

  look->HitBlocker();
  EXPECT_EQ(look->layersRegen, 1);
  EXPECT_TRUE(look->preRegenPart) << "below its total, it shows it will regrow";
  // Hits use up the regrowing layers first, from 2 to 1 to 0, while the fixed layer stays drawn.
  // Only the hit after that takes the fixed one.
  look->HitBlocker();
  EXPECT_EQ(look->layersRegen, 0);
  EXPECT_FALSE(look->spriteRenderer->IsEnabled());
  EXPECT_FALSE(look->preRegenPart);
  EXPECT_TRUE(bottom->IsEnabled());
  look->RegenBlocker();
  EXPECT_EQ(look->layersRegen, 0) << "nothing regrows on the bare stalks";
  look->HitBlocker();
  EXPECT_EQ(look->layersNonRegen, 0);
  EXPECT_FALSE(bottom->IsEnabled());
}

TEST_F(LayeredBlockersTest, AChargerShowsACoilAndTwoSparksForEachCharge) {
  StartLevel("layered-blockers");
  const auto charger = TileAt({4, 1}).As<MetalBlockerTile>();
  const auto look = LookAt<ZRGizmetChargerRenderer>({4, 1});
  ASSERT_TRUE(charger && look);
  ASSERT_TRUE(look->hasAppearanceFinished);
  // Reads the sparks anew at each call. A charge counts as shown only when both its left and its
  // right spark are active.
  const auto sparks = [&] {
    std::vector<bool> shown;
    for (const auto& pair : look->particleLayers)
      shown.push_back(pair.particleLeft->ActiveSelf() && pair.particleRight->ActiveSelf());
    return shown;
  };
  // The sprite's index is one less than the number of charges, so three charges show sprite 2.
  EXPECT_EQ(look->spriteRenderer->sprite, look->texLayerGraphics.at(2));
  EXPECT_EQ(sparks(), std::vector({true, true, true}));
  charger->HitBlockerTile();
  EXPECT_EQ(look->spriteRenderer->sprite, look->texLayerGraphics.at(1));
  EXPECT_EQ(sparks(), std::vector({true, true, false}));
  look->RegenBlocker();
  EXPECT_EQ(sparks(), std::vector({true, true, true}));
  // Sets the count outright instead of lowering it by one: three charges become one, which shows
  // sprite 0.
  look->SilentChangeOfLayers(1);
  EXPECT_EQ(look->spriteRenderer->sprite, look->texLayerGraphics.at(0));
  look->HitBlocker();  // The hit that takes the last charge changes nothing on screen.
  EXPECT_EQ(look->layers, 0);
  // No charges would mean index -1, so the sprite for one charge stays in place.
  EXPECT_EQ(look->spriteRenderer->sprite, look->texLayerGraphics.at(0));
  EXPECT_EQ(sparks(), std::vector({true, false, false}));
}

TEST_F(LayeredBlockersTest, AnOldStandingStoneOutlastsTheLevelUnchanged) {
  StartLevel("layered-blockers");
  const auto stone = TileAt({2, 3});
  const auto look = LookAt<InmortalBlockerRenderer>({2, 3});
  ASSERT_TRUE(stone && look);
  const auto sprite = look->spriteRenderer->sprite;
  look->HitBlocker();
  // Even being told it has no layers left must not change the stone's look.
  look->SilentChangeOfLayers(0);
  EXPECT_EQ(look->spriteRenderer->sprite, sprite);
  // Plays the level to its end, after which the cell must still hold the very same tile.
  EXPECT_EQ(Level().Play().outcome, apps::LevelResult::Outcome::won);
  EXPECT_EQ(TileAt({2, 3}), stone) << "nothing on the board can break it";
}

}  // namespace
