#pragma once

#include "local/server/Server.h"

namespace local {

/// The backend's experiments: the treatment assignment of each player, and the player segments
/// that name a test and its variant. Nobody is assigned anything until a test says so.
class ExperimentService : public Service {
 public:
  explicit ExperimentService(Server& server);

  /// The variables of every player's assignment from now on, by test: {"moves": "plus-five"}.
  void SetTreatments(const engine::Json& variables);
  /// The segments of every player from now on: [{"Id": ..., "ParentTestId": ...}].
  void SetSegments(const engine::Json& segments);

 private:
  Server& _server;
};

}  // namespace local
