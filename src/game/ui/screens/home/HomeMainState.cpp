/*
 * Asks for the cloud save on the first entry that finds a social service.
 */
#include "game/ui/screens/home/HomeMainState.h"

#include "game/save/cloud/MemorySystemHandler.h"
#include "game/save/cloud/SocialService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

void HomeMainState::Enter() {
  State::Enter();
  const auto social = Service::Get<SocialService>();
  // Without a service the test stops before the exchange, so a later entry tries again.
  if (!social || std::exchange(_hasRequestedMemoryCardFromPlayfab, true)) return;
  if (social->memorySystemHandler) social->memorySystemHandler->RequestMemoryCardDataFromPlayFab();
}

}  // namespace quillmoor
