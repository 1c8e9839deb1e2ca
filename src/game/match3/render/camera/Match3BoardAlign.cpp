/*
 * Shifts an object by half the difference between the actual view and one of the reference shape,
 * towards the chosen side. It runs at start and on each change of orientation.
 */
#include "game/match3/render/camera/Match3BoardAlign.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "game/ui/windows/widgets/ScreenUtilities.h"

namespace quillmoor {
namespace {

/// -1, 0 or 1 on each axis: the side of the screen that is kept to.
Vec2 SideOf(AlignType align) {
  // Indexed by `AlignType`, so the entries must keep the order of the enum.
  constexpr Vec2 kSides[] = {{0, 0}, {0, 0},  {0, 1}, {0, -1},  {-1, 0},
                             {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  return kSides[static_cast<int>(align)];
}

}  // namespace

ENGINE_DESCRIBE(Match3BoardAlign) {
  ENGINE_FIELDS(renderCamera, referenceAspectH, referenceAspectV, alignH, alignV);
}

void Match3BoardAlign::Start() {
  Realign();
  OrientationListener::OnOrientationChanged.Add(this, [this] { Realign(); });
}

void Match3BoardAlign::Realign() {
  if (Screen::Aspect() < 1) {
    Realign(referenceAspectV, alignV);
  } else {
    Realign(referenceAspectH, alignH);
  }
}

void Match3BoardAlign::Realign(float referenceAspect, AlignType align) {
  if (align == AlignType::None) return;
  // For a 4:3 reference on a 16:9 screen this is 0.75: the surplus is a quarter of the view's
  // width, and `Right` moves the object by an eighth.
  const float ratio = referenceAspect / Screen::Aspect();
  const Vec2 surplus = renderCamera->ViewportToWorldPoint({1, 1, 0}) -
                       renderCamera->ViewportToWorldPoint({ratio, 1 / ratio, 0});
  // Starts from the position saved in `Awake`, so repeated calls do not add up.
  transform->SetPosition(_initialPos + Vec3(SideOf(align) * surplus / 2.f, 0));
}

}  // namespace quillmoor
