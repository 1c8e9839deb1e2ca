#pragma once

#include <string>

namespace local {

class Server;

/// The passwords of an account stand-in's users, each kept as a salted slow hash (PBKDF2 with
/// SHA-256): a user's first sign-in chooses it, and every later one must give it again.
class Credentials {
 public:
  enum class Check { Chosen, Matches, Wrong, Missing };

  Credentials(Server& server, std::string table) : _server(server), _table(std::move(table)) {}

  /// Call inside a handler, or holding the server's lock.
  Check SignIn(const std::string& user, const std::string& password);
  /// The refusal of a check that is neither `Chosen` nor `Matches`.
  static const char* Refusal(Check check);

 private:
  Server& _server;
  std::string _table;
};

}  // namespace local
