/*
 * Checks a password against the user's row in the given table, or stores it when there is no row
 * yet. The row holds the salt, the iteration count and the hash, so a later sign-in can repeat the
 * same computation and compare the results.
 */
#include "local/accounts/Credentials.h"

#include "local/server/Server.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"

namespace local {
namespace {

using engine::Json;
namespace crypto = platform::crypto;

constexpr int kIterations = 100'000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

std::string Hash(const std::string& password, const std::string& salt, int iterations) {
  return crypto::Pbkdf2Sha256(password, salt, iterations, kHashBytes);
}

}  // namespace

Credentials::Check Credentials::SignIn(const std::string& user, const std::string& password) {
  // An empty password is refused before the table is read, so it cannot become a user's chosen
  // one.
  if (password.empty()) return Check::Missing;
  const Json stored = _server.Db().Load(_table, user);
  if (!stored.IsObject()) {
    const std::string salt = crypto::RandomBytes(kSaltBytes);
    _server.Db().Store(
        _table, user,
        Json::Object({{"salt", platform::ToBase64(salt)},
                      {"iterations", kIterations},
                      {"hash", platform::ToBase64(Hash(password, salt, kIterations))}}));
    return Check::Chosen;
  }
  const std::string salt = platform::FromBase64(stored["salt"].StringOr()).value_or("");
  const std::string hash = platform::FromBase64(stored["hash"].StringOr()).value_or("");
  // The count comes from the row, so raising `kIterations` leaves existing passwords valid; the
  // constant serves only rows without a count.
  const int iterations = stored["iterations"].IntOr(kIterations);
  return crypto::SecretsEqual(Hash(password, salt, iterations), hash) ? Check::Matches
                                                                      : Check::Wrong;
}

const char* Credentials::Refusal(Check check) {
  return check == Check::Missing ? "A password is needed" : "The password is wrong";
}

}  // namespace local
