/*
 * Turns the state changes of a map button into animator triggers, collider switches and digit
 * sprites. A pin has to go through InitComponent first, which finds the camera to face and works
 * out the number to show. State calls such as Unlock and Lock then end in Trigger, while
 * LateUpdate turns the pin as the camera travels. The number renderers take a string, share its
 * characters out among their digit renderers and look the sprites up through DigitSprite.
 */
#include "game/map/buttons/LevelButtonRenderers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Strings.h"
#include "game/map/MapController.h"
#include "game/map/path/AbstractPathDrawer.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractLevelButtonRenderer) { ENGINE_FIELDS(rendererScale); }
ENGINE_DESCRIBE(PinButtonRendererBase) {
  ENGINE_FIELDS(animator, hardRibbon, levelIndexRenderer, buttonCollider);
  ENGINE_METHODS(AnimationTier);
}
ENGINE_DESCRIBE(PinLevelButtonRenderer) {
  ENGINE_FIELDS(tileToCollect, tileSpriteRenderer, shadow);
}
ENGINE_DESCRIBE(PinGateButtonRenderer) {}
ENGINE_DESCRIBE(NumberRenderer) {
  ENGINE_FIELDS(levelNumbers, levelSingleDecimal, levelDoubleFirstDecimal, levelDoubleSecondDecimal,
                levelTripleFirstDecimal, levelTripleSecondDecimal, levelTripleThirdDecimal,
                m_value);
  ENGINE_METHODS(Activate, Deactivate);
}
ENGINE_DESCRIBE(NumberProgressRenderer) {
  ENGINE_FIELDS(levelNumbers, levelProgressFirstDecimal, levelProgressSecondDecimal,
                levelTargetFirstDecimal, levelTargetSecondDecimal, m_value);
}

// The table is indexed by the digit's value, so '7' takes entry 7. Another character, or a table
// too short for the digit, gives null instead of a read out of range.
Shared<Sprite> DigitSprite(const std::vector<Shared<Sprite>>& digits, char character) {
  if (character < '0' || character > '9') return nullptr;
  const size_t digit = size_t(character - '0');
  return digit < digits.size() ? digits[digit] : nullptr;
}

// --- Render order ---

// The pins' materials go into the queue above the map's models, so that a pin is never cut by the
// scenery around it; the font's material goes back to its own queue when the pin goes.
void AbstractLevelButtonRenderer::Awake() {
  // Inactive children are included, because a part switched on after Awake would otherwise still
  // draw in its old queue.
  for (const auto& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
    const Shared<Material>& material = renderer->sharedMaterial;
    if (!material) continue;
    material->renderQueue = kPinRenderQueue;
    if (material->name == kFontMaterialName) fontMaterial = material;
  }
}

// The engine's materials have no queue of their shader's: the font goes back to the default one.
void AbstractLevelButtonRenderer::OnDestroy() {
  if (fontMaterial) fontMaterial->renderQueue = Material::Default()->renderQueue;
}

// --- Pins ---

void PinButtonRendererBase::InitComponent() {
  _transform = transform;
  const Ref<Camera> main = Camera::Main();
  _cameraTransform = main ? main->transform : nullptr;
  const Ref<MapController> map = MapController::Find();
  const int start = map && map->pathDrawer ? map->pathDrawer->nodeNumberToStart : 0;
  // The number is the parent node's name plus the path's starting number: a node named "12" with
  // nodeNumberToStart 5 shows 17. A missing parent or a name that does not parse counts as 0, and
  // so does a missing map or path drawer.
  const Ref<Transform> node = transform->Parent();
  const int number = node ? strings::TryParseInt(node->Name()).value_or(0) : 0;
  if (levelIndexRenderer) levelIndexRenderer->SetValue(std::to_string(number + start));
}

void PinButtonRendererBase::LateUpdate() {
  if (!_cameraTransform || SkipsFacing()) return;
  const Vec3 camera = _cameraTransform->Position();
  if (camera.z == _previousCameraPosition.z) return;
  // The stored position moves on only when the pin turns, so slow travel adds up: after a turn at
  // z 5.00, moves to 5.04 and 5.08 do nothing and 5.12 turns the pin. Travel along x or y alone
  // does not turn it.
  if (std::abs(camera.z - _previousCameraPosition.z) > 0.1f) {
    _previousCameraPosition = camera;
    _transform->LookAt(camera);
  }
}

void PinButtonRendererBase::Trigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

void PinButtonRendererBase::ShowNumber(bool show) {
  if (!levelIndexRenderer) return;
  show ? levelIndexRenderer->Activate() : levelIndexRenderer->Deactivate();
}

void PinButtonRendererBase::Activate() {
  ShowNumber(true);
  Enable();
  Trigger("Active");
}
void PinButtonRendererBase::DirectActivate() {
  ShowNumber(true);
  Enable();
  Trigger("DirectActive");
}
// Leaves the collider and the number as they are; Lock is the call that switches both off.
void PinButtonRendererBase::Desactivate() { Trigger("Desactivate"); }
void PinButtonRendererBase::Unlock() {
  ShowNumber(true);
  Enable();
  Trigger("Unlock");
}
void PinButtonRendererBase::Lock() {
  ShowNumber(false);
  Disable();
  Trigger("Lock");
}
void PinButtonRendererBase::Enable() {
  if (buttonCollider) buttonCollider->SetEnabled(true);
}
void PinButtonRendererBase::Disable() {
  if (buttonCollider) buttonCollider->SetEnabled(false);
}
// Tier 2 fires "Tier2" here and "AnimateTier2" in SetAnimateTier, so the animator's trigger names
// must follow these patterns.
void PinButtonRendererBase::SetTier(int tier) { Trigger(fmt::format("Tier{}", tier)); }
void PinButtonRendererBase::SetAnimateTier(int tier) {
  Trigger(fmt::format("AnimateTier{}", tier));
}
void PinButtonRendererBase::AnimationTier(const std::string& name) { Trigger(name); }
void PinButtonRendererBase::ShowHard() {
  if (hardRibbon) hardRibbon->SetActive(true);
}

void PinLevelButtonRenderer::InitComponent() {
  PinButtonRendererBase::InitComponent();
  _shadowExist = bool(shadow);
}

// A pin does not turn while its shadow is hidden. The stored camera position stays as it was
// meanwhile, so once the shadow shows again, LateUpdate turns the pin if the camera's z is more
// than 0.1 away from it.
bool PinLevelButtonRenderer::SkipsFacing() const {
  return _shadowExist && shadow && !shadow->sceneObject->ActiveInHierarchy();
}

void PinLevelButtonRenderer::ShowTileToCollect(Shared<Sprite> sprite) {
  if (!HasTileToCollect()) return;
  tileToCollect->SetActive(true);
  tileSpriteRenderer->sprite = std::move(sprite);
}

void PinGateButtonRenderer::SetAsPurchasable() { AnimationTier("Purchasable"); }

// --- Numbers ---

std::vector<Ref<SpriteRenderer>> NumberRenderer::All() const {
  return {levelSingleDecimal,      levelDoubleFirstDecimal,  levelDoubleSecondDecimal,
          levelTripleFirstDecimal, levelTripleSecondDecimal, levelTripleThirdDecimal};
}

void NumberRenderer::SetValue(std::string value) {
  const auto show = [](const Ref<SpriteRenderer>& digit, bool visible) {
    if (digit) digit->sceneObject->SetActive(visible);
  };
  const auto draw = [this](const Ref<SpriteRenderer>& digit, char character) {
    if (digit) digit->sprite = DigitSprite(levelNumbers, character);
  };
  if (value.empty()) {
    m_value = value;
    for (const auto& digit : All()) show(digit, false);
    return;
  }
  // A longer value is dropped before m_value changes, so the old number stays: "1000" after "999"
  // still reads 999.
  if (value.size() > 3) return;
  m_value = value;
  const std::vector<std::vector<Ref<SpriteRenderer>>> groups = {
      {levelSingleDecimal},
      {levelDoubleFirstDecimal, levelDoubleSecondDecimal},
      {levelTripleFirstDecimal, levelTripleSecondDecimal, levelTripleThirdDecimal}};
  // The string's length picks the group: "42" shows the two-digit group with '4' and '2' and hides
  // the other two. The group at index g has g + 1 renderers, which keeps value[i] in range.
  for (size_t group = 0; group < groups.size(); ++group)
    for (size_t i = 0; i < groups[group].size(); ++i) {
      show(groups[group][i], group + 1 == value.size());
      if (group + 1 == value.size()) draw(groups[group][i], value[i]);
    }
}

void NumberRenderer::Activate() { sceneObject->SetActive(true); }
void NumberRenderer::Deactivate() { sceneObject->SetActive(false); }

// A value without a slash or a backslash is all progress, with no target shown.
void NumberProgressRenderer::SetValue(std::string value) {
  m_value = value;
  const auto show = [](const Ref<SpriteRenderer>& digit, bool visible) {
    if (digit) digit->sceneObject->SetActive(visible);
  };
  if (value.empty()) {
    for (const auto& digit : {levelProgressFirstDecimal, levelProgressSecondDecimal,
                              levelTargetFirstDecimal, levelTargetSecondDecimal})
      show(digit, false);
    return;
  }
  // "3/10" gives "3" and "10". A value that the slash leaves in one piece is split again at a
  // backslash.
  std::vector<std::string> parts = strings::Split(value, "/");
  if (parts.size() == 1) parts = strings::Split(value, "\\");
  const auto pair = [&](const std::string& part, const Ref<SpriteRenderer>& first,
                        const Ref<SpriteRenderer>& second) {
    // A one-digit part uses the first renderer and hides the second: "3/10" draws '3' alone as
    // progress, then '1' and '0' as target. An empty part hides both.
    show(first, !part.empty());
    show(second, part.size() > 1);
    if (first && !part.empty()) first->sprite = DigitSprite(levelNumbers, part[0]);
    if (second && part.size() > 1) second->sprite = DigitSprite(levelNumbers, part[1]);
  };
  pair(parts[0], levelProgressFirstDecimal, levelProgressSecondDecimal);
  pair(parts.size() > 1 ? parts[1] : std::string(), levelTargetFirstDecimal,
       levelTargetSecondDecimal);
}

}  // namespace quillmoor
