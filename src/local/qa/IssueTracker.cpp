#include "local/qa/IssueTracker.h"

#include <regex>

#include "engine/system/Settings.h"
#include "platform/crypto/Encoding.h"

namespace local {

LOCAL_SERVICE(IssueTracker);

namespace {

constexpr std::string_view kIssuePath = "/rest/api/2/issue/";
constexpr std::string_view kAttachments = "/attachments";

struct Part {
  std::string name;
  std::string fileName;
  std::string contentType;
  std::string contents;
};

/// The value of `key="..."` in a header line, or empty.
std::string Quoted(std::string_view line, std::string_view key) {
  const std::string marker = std::string(key) + "=\"";
  const auto start = line.find(marker);
  if (start == std::string_view::npos) return {};
  const auto from = start + marker.size();
  const auto end = line.find('"', from);
  return std::string(line.substr(from, end == std::string_view::npos ? end : end - from));
}

/// The parts of a multipart form; empty when the body is not one.
std::vector<Part> ReadForm(const Request& request) {
  const std::string type = request.headers.Get("Content-Type");
  const auto at = type.find("boundary=");
  if (!type.starts_with("multipart/form-data") || at == std::string::npos) return {};
  const std::string delimiter = "--" + type.substr(at + 9);
  std::vector<Part> parts;
  const std::string& body = request.body;
  std::size_t position = body.find(delimiter);
  while (position != std::string::npos) {
    position += delimiter.size();
    if (body.compare(position, 2, "--") == 0) break;
    const auto headersEnd = body.find("\r\n\r\n", position);
    const auto next = body.find("\r\n" + delimiter, position);
    if (headersEnd == std::string::npos || next == std::string::npos || next < headersEnd) break;
    const std::string_view headers(body.data() + position, headersEnd - position);
    Part part{.name = Quoted(headers, "name"),
              .fileName = Quoted(headers, "filename"),
              .contents = body.substr(headersEnd + 4, next - headersEnd - 4)};
    if (const auto typeAt = headers.find("Content-Type: "); typeAt != std::string_view::npos) {
      const auto lineEnd = headers.find("\r\n", typeAt);
      part.contentType = std::string(headers.substr(typeAt + 14, lineEnd - typeAt - 14));
    }
    parts.push_back(std::move(part));
    position = next + 2;
  }
  return parts;
}

}  // namespace

IssueTracker::IssueTracker(Server& server) : _server(server) {
  server.Db().Execute(
      "CREATE TABLE IF NOT EXISTS tracker_accounts (user TEXT PRIMARY KEY, token TEXT)");
  server.Db().Execute(
      "CREATE TABLE IF NOT EXISTS tracker_attachments (id INTEGER PRIMARY KEY, ticket TEXT, "
      "user TEXT, field TEXT, file_name TEXT, content_type TEXT, contents TEXT)");
  server.Route("POST", "tracker.*" + std::string(kIssuePath) + "*" + std::string(kAttachments),
               [this](const Request& request) { return Attach(request); });
}

void IssueTracker::AddAccount(const std::string& user, const std::string& token) {
  const auto lock = _server.Lock();
  _server.Db().Execute("INSERT OR REPLACE INTO tracker_accounts (user, token) VALUES (?, ?)",
                       {user, token});
}

std::string IssueTracker::Authenticate(const Request& request) {
  const std::string header = request.headers.Get("Authorization");
  if (!header.starts_with("Basic ")) return {};
  const auto decoded = platform::FromBase64(header.substr(6));
  if (!decoded) return {};
  const auto colon = decoded->find(':');
  if (colon == std::string::npos) return {};
  const std::string user = decoded->substr(0, colon);
  const std::string token = decoded->substr(colon + 1);
  const std::string settingUser = engine::Settings::GetString("tracker.user");
  const std::string settingToken = engine::Settings::GetString("tracker.token");
  if (!settingUser.empty() && !settingToken.empty() && user == settingUser &&
      token == settingToken) {
    return user;
  }
  const auto account =
      _server.Db().QueryOne("SELECT token FROM tracker_accounts WHERE user = ?", {user});
  return account && (*account)["token"].AsString() == token ? user : std::string();
}

Response IssueTracker::Attach(const Request& request) {
  const std::string user = Authenticate(request);
  if (user.empty()) return TextResponse(401, "Basic authentication is required");
  if (request.headers.Get("X-Atlassian-Token") != "nocheck") {
    return TextResponse(403, "XSRF check failed");
  }
  const auto from = request.path.find(kIssuePath) + kIssuePath.size();
  const std::string ticket =
      request.path.substr(from, request.path.size() - kAttachments.size() - from);
  static const std::regex kTicket("[A-Z][A-Z0-9]*-[0-9]+");
  if (!std::regex_match(ticket, kTicket)) return TextResponse(404, "Issue does not exist");
  const std::vector<Part> parts = ReadForm(request);
  const auto file = std::ranges::find(parts, "file", &Part::name);
  if (file == parts.end()) return TextResponse(400, "A part named \"file\" is needed");
  _server.Db().Execute(
      "INSERT INTO tracker_attachments (ticket, user, field, file_name, content_type, contents) "
      "VALUES (?, ?, ?, ?, ?, ?)",
      {ticket, user, file->name, file->fileName, file->contentType, file->contents});
  return JsonResponse(engine::Json::Array({engine::Json::Object(
      {{"filename", file->fileName}, {"size", static_cast<int>(file->contents.size())}})}));
}

std::vector<IssueTracker::Attachment> IssueTracker::Attachments() const {
  const auto lock = _server.Lock();
  std::vector<Attachment> attachments;
  for (const engine::Json& row :
       _server.Db().Query("SELECT ticket, user, field, file_name, content_type, contents FROM "
                          "tracker_attachments ORDER BY id")) {
    attachments.push_back({row["ticket"].AsString(), row["user"].AsString(),
                           row["field"].AsString(), row["file_name"].AsString(),
                           row["content_type"].AsString(), row["contents"].AsString()});
  }
  return attachments;
}

}  // namespace local
