#pragma once

#include "local/server/Server.h"

namespace local {

/// The issue tracker that testers attach the game's log to. A ticket key is letters, a dash and a
/// number ("QM-12"); every such ticket exists. A request must carry the Basic credentials of an
/// account and the header "X-Atlassian-Token: nocheck". Accounts come from `AddAccount`, and from
/// the settings "tracker.user" and "tracker.token" when both are set.
class IssueTracker : public Service {
 public:
  struct Attachment {
    std::string ticket;
    std::string user;
    std::string fieldName;
    std::string fileName;
    std::string contentType;
    std::string contents;
  };

  explicit IssueTracker(Server& server);

  void AddAccount(const std::string& user, const std::string& token);
  /// Oldest first.
  std::vector<Attachment> Attachments() const;

 private:
  Response Attach(const Request& request);
  /// The account that the request's credentials name, or empty.
  std::string Authenticate(const Request& request);

  Server& _server;
};

}  // namespace local
