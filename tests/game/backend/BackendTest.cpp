/*
 * Runs the PlayFab client against a local server and checks login, session renewal and reads of
 * user data. A test calls Launch, which builds a new client and logs it in, and then judges the
 * outcome by the client's fields and by the requests that the server recorded. Answers arrive
 * through callbacks, so Settle has to run before a result is looked at.
 */
#include "game/backend/client/PlayFabRequestService.h"
#include "local/LocalServices.h"
#include "local/backend/GameBackend.h"
#include "platform/Sandbox.h"
#include "platform/http/Http.h"
#include "platform/storage/KeyStore.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class BackendTest : public EngineTest {
 protected:
  /// Starts the client as a launch does. Only what is on disk survives from an earlier start.
  void Launch() {
    backend = PlayFabRequestService::ForThisDevice(MakeShared<NoFacebookWrapper>(), nullptr);
    login = backend->playFabAuthenticator;
    PlayFabApiWrapper::titleId = "quillmoor";
    // Emptied before the login, so that request counts belong to this launch alone. Faults set up
    // beforehand stay in force.
    Server().ClearRequests();
    login->Login();
    Settle();
  }
  // An answer may make the client send another request, such as the login after the key, so the
  // pending count is read again after each step.
  static void Settle() {
    while (platform::Http::PendingCount() > 0) {
      platform::Sandbox::FinishRequests();
      Step();
    }
  }
  UserDataRead Read(const std::string& key) {
    // The callback writes into this local by reference, so the request must be finished before the
    // method returns.
    UserDataRead outcome;
    backend->GetPlayFabUserData(key, [&](const UserDataRead& read) { outcome = read; });
    Settle();
    return outcome;
  }
  local::Server& Server() { return services.GetServer(); }

  platform::Sandbox sandbox;
  local::LocalServices services{local::LocalServices::Mode::Sockets};
  Shared<PlayFabAuthenticator> login;
  Shared<PlayFabRequestService> backend;
};

TEST_F(BackendTest, CreatesTheAccountEncryptedAndSignsLaterLogins) {
  Launch();
  ASSERT_TRUE(login->IsAuthenticated());
  EXPECT_EQ(backend->playerCountryCode, "US");
  EXPECT_THAT(Server().Requests("*/Login*").at(0).body,
              testing::Not(testing::HasSubstr(login->authDataPersistence->GetPlayerId())));
  const std::string player = login->playFabId;

  Launch();
  EXPECT_EQ(login->playFabId, player);
  // A device that already has its account logs in without asking for the public key again.
  EXPECT_TRUE(Server().Requests("*/GetTitlePublicKey").empty());

  platform::KeyStore::Set("QM_PLAYER_SECRET", "forged");
  Launch();
  EXPECT_FALSE(login->IsAuthenticated());
  // The refused login is sent four times before the client gives up.
  EXPECT_EQ(Server().Requests("*/Login*").size(), 4u);
}

TEST_F(BackendTest, AnExpiredSessionCostsOneLoginAndOneReissue) {
  Launch();
  Server().Get<local::GameBackend>().ExpireSessions();
  Server().ClearRequests();
  backend->SetPlayFabUserData({{"MemoryCard", "first"}});
  backend->SetPlayFabUserData({{"MemoryCard", "too soon"}});
  Settle();
  EXPECT_EQ(Server().Requests("*/Login*").size(), 1u);
  // The two updates are the refused first attempt and its reissue after the login. That leaves
  // none for "too soon", which was asked for while the first was still under way.
  EXPECT_EQ(Server().Requests("*/UpdateUserData").size(), 2u);
  EXPECT_EQ(Read("MemoryCard").value, "first");
}

TEST_F(BackendTest, AFailedReadDiffersFromAnEmptyOne) {
  Launch();
  // An answer that says nothing readable of the key is no proof that it is empty.
  for (const local::Fault& fault :
       {local::Fault::Rubbish(), local::Fault::Status(200, R"({"data": {"DataVersion": 3}})"),
        local::Fault::Status(200, R"({"data": {"Data": {"MemoryCard": {"Value": 5}}}})")}) {
    Server().InjectFault("*/GetUserData", fault, 1);
    EXPECT_TRUE(Read("MemoryCard").failed) << fault.body;
  }
  Server().InjectFault("*/GetUserData", local::Fault::Status(200, R"({"data": {"Data": {}}})"), 1);
  const UserDataRead empty = Read("MemoryCard");
  EXPECT_FALSE(empty.failed);
  EXPECT_FALSE(empty.value);
  // The fault above was good for one request, so here the server itself answers for a key that was
  // never stored.
  EXPECT_FALSE(Read("MemoryCard").failed);
}

TEST_F(BackendTest, AMissingOrUnusableKeyEndsTheLogin) {
  for (const auto& fault : {local::Fault::Drop(), local::Fault::Rubbish(),
                            local::Fault::Status(200, R"({"data":{"RSAPublicKey":"AAAA"}})")}) {
    // The fault below has no count and outlasts one request, so the previous one is removed first.
    Server().ClearFaults();
    Server().InjectFault("*/GetTitlePublicKey", fault);
    Launch();
    EXPECT_FALSE(login->IsAuthenticated());
    EXPECT_FALSE(login->IsLoggingIn());
  }
}

}  // namespace
}  // namespace quillmoor
