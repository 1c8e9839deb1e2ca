#include "engine/reflect/Describe.h"
#include "game/backend/api/PlayFabApiRequest.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

/// For trying the backend by hand: asks for the player's segments and forgets the answer.
class ABTestTester : public Component {
  ENGINE_TYPE(ABTestTester, Component)

 public:
  void FetchABTestVariants();
};

ENGINE_DESCRIBE(ABTestTester) { ENGINE_METHODS(FetchABTestVariants); }

void ABTestTester::FetchABTestVariants() {
  const auto backend = Service::Get<PlayFabRequestService>();
  if (!backend || !backend->playFabAuthenticator->IsAuthenticated()) return;
  constexpr PlayFabOperation GetPlayerSegments{"Client/GetPlayerSegments"};
  MakeShared<PlayFabApiRequest>(backend->playFabAuthenticator, GetPlayerSegments, Json::Object(),
                                PlayFabHandlers{})
      ->Execute();
}

}  // namespace quillmoor
