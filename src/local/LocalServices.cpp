#include "local/LocalServices.h"

#include "engine/core/Log.h"
#include "engine/system/Settings.h"
#include "engine/text/Format.h"
#include "local/transport/DirectTransport.h"
#include "local/transport/SocketListener.h"
#include "platform/content/HttpContentHost.h"
#include "platform/http/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace local {
namespace {

using engine::Settings;
using platform::Http;
using Mode = LocalServices::Mode;

LocalServices* current = nullptr;

Mode ChosenMode(Mode fallback) {
  if (!Settings::GetString("services.address").empty()) return Mode::Remote;
  const std::string name = Settings::GetString("services.mode");
  if (name.empty()) return fallback;
  if (name == "sockets") return Mode::Sockets;
  if (name == "direct") return Mode::Direct;
  if (name == "off") return Mode::Off;
  throw engine::FormatError(
      fmt::format("Setting services.mode: \"{}\" is not one of sockets, direct, off", name));
}

void RemoveRoute() { Http::RouteTestDomains(std::shared_ptr<platform::HttpTransport>()); }

}  // namespace

std::unique_ptr<LocalServices> LocalServices::FromSettings(Mode fallback) {
  const Mode mode = ChosenMode(fallback);
  const std::string folder = platform::files::Join(platform::Folders::Data(), "services");
  try {
    return std::make_unique<LocalServices>(mode, folder);
  } catch (const std::runtime_error& error) {
    engine::Log::Warning("Playing without the local services: {}", error.what());
    return std::make_unique<LocalServices>(Mode::Off);
  }
}

LocalServices& LocalServices::Current() {
  if (!current) throw std::logic_error("The local services are not running");
  return *current;
}

LocalServices::LocalServices(Mode mode, const std::string& folder) {
  switch (mode) {
    case Mode::Sockets:
      _server = std::make_shared<Server>(folder);
      _listener = std::make_unique<SocketListener>(*_server);
      _address = _listener->Address();
      Http::RouteTestDomains(_address);
      break;
    case Mode::Direct:
      _server = std::make_shared<Server>(folder);
      Http::RouteTestDomains(std::make_shared<DirectTransport>(_server));
      break;
    case Mode::Remote:
      _address = Settings::GetString("services.address");
      Http::RouteTestDomains(_address);
      break;
    case Mode::Off:
      RemoveRoute();
      break;
  }
  engine::Downloads::SetHost(engine::MakeShared<platform::HttpContentHost>());
  current = this;
}

LocalServices::~LocalServices() {
  if (current != this) return;
  current = nullptr;
  RemoveRoute();
}

Server& LocalServices::GetServer() {
  if (!_server) throw std::logic_error("No local server runs in this process");
  return *_server;
}

}  // namespace local
