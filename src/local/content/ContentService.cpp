#include "local/server/Server.h"
#include "platform/content/ContentBundle.h"

namespace local {
namespace {

/// The content host: serves each label of the catalogue as a bundle.
class ContentService : public Service {
 public:
  explicit ContentService(Server& server) { server.Route("GET", "content.*/bundles/*", Serve); }

 private:
  static Response Serve(const Request& request) {
    // The label is only looked up in the catalogue; it never becomes a path.
    constexpr std::string_view kFolder = "/bundles/";
    const std::string label = request.path.substr(request.path.find(kFolder) + kFolder.size());
    platform::ContentBundle bundle = platform::ContentBundle::ForLabel(label);
    if (bundle.bytes.empty()) return TextResponse(404, "No such label");
    return TextResponse(200, std::move(bundle.bytes), "application/octet-stream");
  }
};

LOCAL_SERVICE(ContentService);

}  // namespace
}  // namespace local
