// The half of `TileFlights` that makes the copies and starts them on their way.
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/flights/TileFlights.h"
#include "game/match3/levels/queries/CameraHelpers.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

using FlightCallback = TileFlights::FlightCallback;

// Makes objects that look like a tile, scene object or board piece, and sends them flying in place
// of the original. Each call picks a template, creates the copy, gives it the source's sprite or
// mesh, and the moving calls then hand it to a move function with the start and finish callbacks.
// Flights made from a tile also wrap those callbacks, so that the tile is marked as pending while
// its copy is under way. A missing source yields a null copy, which the bool functions report as
// false without starting a move.
constexpr std::string_view kDefaultFake = "FakeTilePrefab";
constexpr std::string_view kBellFake = "FakeBellPrefab";

// Looks the template up by the name of the tile's type. "Rope" gives FakeRopePrefab, and a name
// outside the table falls back to FakeTilePrefab. WoodCarvingTile gets null, so no copy is made
// and no flight starts.
Ref<SceneObject> FakeTemplateFor(const AbstractTile& tile) {
  static const OrderedMap<std::string, std::string_view> kByKind{
      {"LingonBerry", "FakeCherryPrefab"},
      {"Rope", "FakeRopePrefab"},
      {"BlockerIce", "FakeIcePrefab"},
      {"SnowCone", "FakeSnowConePrefab"}};
  const std::string& kind = TileTypeAsset::Current()->GetNameByIndex(tile.tileType);
  if (kind == "WoodCarvingTile") return nullptr;
  return Assets::Get<SceneObject>(kByKind.GetOr(kind, kDefaultFake));
}

// With `configure` the copy starts at the source's position, keeps the template's own rotation and
// goes under `fxPool`. Without it the template is instantiated as it is, and the source plays no
// part.
Ref<SceneObject> MakeFake(Ref<SceneObject> prefab, const SceneNode& source, bool configure) {
  if (!configure) return Instantiate(prefab);
  return Instantiate(prefab, source.transform->Position(), prefab->transform->Rotation(),
                     Match3Manager::Instance()->fxPool);
}

// Tries the source's own renderer, then the thumbnail of its graphic controller, then its
// children. An own renderer settles the matter even when its sprite is null, and a null result
// sends `CopyOf` on to the mesh.
Shared<Sprite> SpriteOf(const SceneNode& source) {
  if (const auto own = source.GetComponent<SpriteRenderer>()) return own->sprite;
  // A tile may be drawn in several layers, of which the first is only its glow or shadow.
  const auto graphics = source.GetComponent<TileGraphicController>();
  if (graphics && graphics->targetThumbnail) return graphics->targetThumbnail;
  // Inactive children are searched too, so a tile whose graphics are switched off can still yield
  // a sprite, but a disabled renderer is passed over.
  for (const auto& renderer : source.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
    if (renderer->IsEnabled()) return renderer->sprite;
  }
  return nullptr;
}

// Moves the source's real mesh under the copy instead of duplicating it, so the source is left
// without it.
void TakeOverMesh(const SceneNode& source, SceneObject& fake) {
  const auto mesh = source.GetComponentInChildren<MeshRenderer>();
  // A mesh that belongs to a template stays where it is, since reparenting it would change the
  // template for later copies.
  if (!mesh || mesh->sceneObject->IsTemplate()) return;
  mesh->transform->SetParent(fake.transform, false);
  mesh->transform->SetLocalScale(Vec3(2));
  mesh->transform->SetLocalPosition(kZero);
  mesh->sceneObject->SetLayer(fake.Layer());
  // The template's own sprite would otherwise show together with the mesh.
  if (const auto renderer = fake.GetComponent<SpriteRenderer>()) renderer->SetEnabled(false);
}

Ref<SceneObject> CopyOf(const SceneNode& source, Ref<SceneObject> prefab, bool configure) {
  if (!prefab) return nullptr;
  const Ref<SceneObject> fake = MakeFake(prefab, source, configure);
  if (const Shared<Sprite> sprite = SpriteOf(source)) {
    if (const auto renderer = fake->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
  } else if (configure) {
    // Without `configure`, a source that has no sprite is left untouched and the copy keeps the
    // template's look.
    TakeOverMesh(source, *fake);
  }
  return fake;
}

/// Marks the real tile as busy, or free again, before `callback` runs.
FlightCallback SettingPending(Ref<AbstractTile> tile, bool pending, FlightCallback callback) {
  return [=](Ref<SceneObject> fake) {
    // Both checks happen when the flight calls back, not when it is set up, because the tile may
    // be gone by the time the copy lands.
    if (tile) tile->SetPendingAction(pending);
    if (callback) callback(fake);
  };
}

// Finds the point that the tile's camera shows at the same place in its view as `from` shows
// `point`. The copy flies in the tile's space, so a position from another camera's space has to be
// converted first.
Vec3 SeenBesideTile(Vec3 point, const Camera& from, const AbstractTile& tile) {
  return CameraHelpers::SameViewportPoint(
      point, from, *CameraHelpers::GetCameraLayer(tile.sceneObject->Layer()));
}

}  // namespace

Ref<SceneObject> TileFlights::CreateFakeTileAndInit(Ref<AbstractTile> tile, bool configure) {
  return tile.IsReadable() ? CopyOf(*tile, FakeTemplateFor(*tile), configure) : nullptr;
}

// The source serves as its own template, so the copy also takes its rotation from it.
Ref<SceneObject> TileFlights::CreateFakeGameObjectAndInit(Ref<SceneObject> source, bool configure) {
  return source ? CopyOf(*source, source, configure) : nullptr;
}

Ref<SceneObject> TileFlights::CreateFakeBoardPieceAndInit(Ref<Match3BoardPiece> piece,
                                                          Shared<Sprite> sprite,
                                                          Ref<SceneObject> prefab, bool configure) {
  if (!piece) return nullptr;
  const Ref<SceneObject> fake =
      MakeFake(prefab ? prefab : Assets::Get<SceneObject>(kDefaultFake), *piece, configure);
  // Unlike `CopyOf`, this assigns the sprite even when it is null, so the template's sprite does
  // not survive.
  if (const auto renderer = fake->GetComponent<SpriteRenderer>())
    renderer->sprite = std::move(sprite);
  return fake;
}

bool TileFlights::CreateFakeTileAndMoveTo(Ref<AbstractTile> tile, Vec3 destination,
                                          const TweenMoveProperties& properties,
                                          FlightCallback onStart, FlightCallback onFinish) {
  const Ref<SceneObject> fake = CreateFakeTileAndInit(tile);
  // Neither callback runs in this case and the pending flag is not touched, so the caller has to
  // act on the false itself.
  if (!fake) return false;
  MoveTileTo(fake, destination, properties, SettingPending(tile, true, onStart),
             SettingPending(tile, false, onFinish), true);
  return true;
}

bool TileFlights::CreateFakeTileAndMoveToArc(Ref<AbstractTile> tile, Vec3 destination,
                                             const TweenMoveProperties& properties,
                                             FlightCallback onStart, FlightCallback onFinish) {
  const Ref<SceneObject> fake = CreateFakeTileAndInit(tile);
  if (!fake) return false;
  MoveTileToArc(fake, destination, properties, SettingPending(tile, true, onStart),
                SettingPending(tile, false, onFinish), true, false, tile);
  return true;
}

// This overload has no tile to mark as pending, so the callbacks go through unwrapped.
bool TileFlights::CreateFakeTileAndMoveToArc(Ref<SceneObject> source, Vec3 destination,
                                             const TweenMoveProperties& properties,
                                             FlightCallback onStart, FlightCallback onFinish) {
  const Ref<SceneObject> fake = CreateFakeGameObjectAndInit(source);
  if (!fake) return false;
  MoveTileToArc(fake, destination, properties, onStart, onFinish, true);
  return true;
}

bool TileFlights::CreateFakeTileAndMoveBetweenCameras(Ref<AbstractTile> tile, Ref<Transform> target,
                                                      const TweenMoveProperties& properties,
                                                      FlightCallback onStart,
                                                      FlightCallback onFinish) {
  if (!tile) return false;
  const Vec3 destination = SeenBesideTile(
      target->Position(), *CameraHelpers::GetCameraLayer(target->sceneObject->Layer()), *tile);
  return CreateFakeTileAndMoveTo(tile, destination, properties, onStart, onFinish);
}

bool TileFlights::CreateFakeTileAndMoveBetweenCameras(Ref<AbstractTile> tile, Vec3 destination,
                                                      const TweenMoveProperties& properties,
                                                      FlightCallback onStart,
                                                      FlightCallback onFinish) {
  // The destination is taken to be a point in the main camera's view. The tile is tested first
  // because the conversion dereferences it.
  return tile && CreateFakeTileAndMoveTo(tile, SeenBesideTile(destination, *Camera::Main(), *tile),
                                         properties, onStart, onFinish);
}

void TileFlights::CreateFakeBoardPieceAndMoveTo(Ref<Match3BoardPiece> piece, Shared<Sprite> sprite,
                                                Ref<SceneObject> prefab, Vec3 destination,
                                                const TweenMoveProperties& properties,
                                                FlightCallback onStart, FlightCallback onFinish) {
  const Ref<SceneObject> fake = CreateFakeBoardPieceAndInit(piece, std::move(sprite), prefab);
  // The choice goes by the name of the template passed in: FakeBellPrefab follows the S curve,
  // while another template, or none, takes the arc.
  if (prefab && prefab->Name() == kBellFake) {
    MoveSCurve(fake, destination, properties, onStart, onFinish);
  } else {
    MoveTileToArc(fake, destination, properties, onStart, onFinish, false);
  }
}

}  // namespace quillmoor
