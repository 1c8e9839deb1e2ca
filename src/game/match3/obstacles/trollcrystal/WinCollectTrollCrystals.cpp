#include "game/match3/obstacles/trollcrystal/WinCollectTrollCrystals.h"

#include "engine/reflect/Describe.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystal.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectTrollCrystals) {}

void WinCollectTrollCrystals::Subscribe() {
  TrollCrystal::OnTrollCrystalDestroyed.Add(this, &Self::CountOne);
}

}  // namespace quillmoor
