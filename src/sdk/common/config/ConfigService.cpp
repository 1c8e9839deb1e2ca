#include "sdk/common/config/ConfigService.h"

#include "sdk/common/config/DeltaExtensions.h"
#include "sdk/common/http/services/CachedHttpService.h"

namespace sdk::config {

namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.ConfigSdk.ConfigService");

constexpr const char* kPostingContext = "POSTing the config context";
constexpr const char* kGettingResponse = "GETing the config response";
constexpr const char* kGettingContext = "GETing the config context";

/// Deltas could not be applied; a full download repairs that.
struct RefetchConfigException : ConfigException {
  using ConfigException::ConfigException;
};

std::string HttpFailure(const char* step, const std::string& root, const std::string& detail) {
  return fmt::format("An HTTP error occurred {} for root '{}':{}", step, root, detail);
}

template <class T>
void RequireOk(const TypedHttpResponse<T>& response, const char* step, const std::string& root) {
  if (response.StatusCode == 200) return;
  throw ConfigException(HttpFailure(
      step, root, fmt::format("{}:{}", response.StatusCode, response.RawBody.value_or(""))));
}

[[noreturn]] void ThrowAsConfigException(const Error& error, const char* step,
                                         const std::string& root) {
  if (error.Is<ConfigException>()) error.Rethrow();
  throw ConfigException(HttpFailure(step, root, error.Message()), error);
}

/// Objects merge, nulls are skipped, and anything else replaces what was there.
Json Overridden(Json base, const Json& overrides) {
  if (!base.IsObject() || !overrides.IsObject()) return overrides;
  for (const auto& [key, value] : overrides.Members()) {
    if (!value.IsNull()) base.Set(key, Overridden(base.Get(key), value));
  }
  return base;
}

void ReadStored(const Json& document, ConfigRecord& config) {
  const Json& contents =
      document.Get(document.Get("_contents").IsNull() ? "contents" : "_contents");
  if (contents.IsNull()) throw ConfigException("The document has no contents");
  config.ReadHead(document);
  config.ReadContents(contents);
}

}  // namespace

void ConfigService::PostContextResponse::DescribeJson(JsonTable& table) {
  table.Member("token", token).Member("redemptionUrl", redemptionUrl).Member("hash", hash);
}

ConfigService::ConfigService(Dependencies dependencies)
    : _uses(std::move(dependencies)), _httpService(_uses.httpService), _context(_uses.executor) {
  _strongReferenceCache.SetMaxAge(_uses.cacheMaxAge);
  _strongReferenceCache.SetMaxSize(_uses.cacheSize);
  _context.AddProvider(_uses.commonContextProvider);
}

void ConfigService::Refresh() {
  for (auto& [name, entry] : _roots) entry.needRefresh = true;
}

FutureState ConfigService::GetRoot(const std::string& name, const RootType& type) {
  const Root root{name, type};
  const CacheEntry entry = std::exchange(_roots[name], {.needRefresh = false});
  FutureState answer = entry.config.lock();

  if (entry.needRefresh || entry.configDisposed || !answer) {
    const ConfigRecordPtr local = entry.needRefresh ? nullptr : LoadLocal(root);
    const ConfigFuture config =
        local ? CompletedFuture(*_uses.executor, local) : Reopen(root, answer);
    const auto deliver = [self = shared_from_this(), root](const std::any& value) {
      const auto record = std::any_cast<ConfigRecordPtr>(value);
      self->WatchDisposal(root.name, *record);
      return root.type.box(record);
    };
    answer = config.State()->Then(deliver, false);
  }
  _roots[name].config = answer;
  _strongReferenceCache.Put(name, answer);
  return answer;
}

void ConfigService::WatchDisposal(const std::string& name, ConfigRecord& config) {
  config.OnDispose.AddOwnerless([service = weak_from_this(), name] {
    const auto self = service.lock();
    if (!self) return;
    self->_strongReferenceCache.Invalidate(name);
    self->_roots[name].configDisposed = true;
  });
}

ConfigService::ConfigFuture ConfigService::Reopen(const Root& root, const FutureState& previous) {
  if (!previous) return OpenRoot(root, nullptr);
  const ConfigFuture earlier(
      previous->Then([root](const std::any& boxed) { return root.type.unbox(boxed); }, false));
  return earlier
      .Catch([](const Error& error) {
        Log.Warn(error, "TODO: " + error.Message());
        return ConfigRecordPtr();
      })
      .Then([self = shared_from_this(), root](const ConfigRecordPtr& config) {
        return self->OpenRoot(root, config);
      });
}

ConfigService::ConfigFuture ConfigService::OpenRoot(const Root& root,
                                                    const ConfigRecordPtr& previous) {
  const auto self = shared_from_this();
  return _context.AccumulateFuture()
      .Then([self, root](const Context& context) { return self->PostContext(root.name, context); })
      .Then([self, root, previous](const PostContextResponse& response) {
        return self->ProcessResponse(root, response, previous);
      })
      .Catch([self, root](const Error& error) {
        if (ConfigRecordPtr local = self->LoadLocal(root)) {
          Log.Warn("Unable to fetch most current root '" + root.name +
                   "', using cached version: " + error.Message());
          return local;
        }
        Log.Warn("An error occurred fetching config root '" + root.name + "': " + error.Message());
        error.Rethrow();
      });
}

IFuture<ConfigService::PostContextResponse> ConfigService::PostContext(
    const std::string& name, const Context& context) const {
  const std::optional<std::string> userId = _uses.userIdFunc();
  if (!userId)
    throw ConfigException("Either MARRO (mobile) or Facebook Id (WebGL) must be present!");

  const Uri uri = AddQueryParam(
      AddPathParts(_uses.endpoint, {"users", *userId, "roots", name, "token"}), "noredirect");
  return _httpService
      .Request<PostContextResponse>(
          TypedHttpRequestBuilder<Context>::Post(uri).Body(context).Build())
      .Then([name](const TypedResponsePtr<PostContextResponse>& response) {
        RequireOk(*response, kPostingContext, name);
        const std::optional<PostContextResponse> body = response->Body();
        if (!body || body->token.empty()) throw FormatException("The answer has no token");
        return *body;
      })
      .Catch([name](const Error& error) { ThrowAsConfigException(error, kPostingContext, name); });
}

ConfigService::ConfigFuture ConfigService::ProcessResponse(const Root& root,
                                                           const PostContextResponse& response,
                                                           const ConfigRecordPtr& previous) {
  // An emptied config, or an embedded one, is no version to build on.
  if (!previous || previous->IsDisposed() || !previous->Token)
    return FetchRoot(root, response.redemptionUrl);
  if (previous->Token == response.token) return CompletedFuture(*_uses.executor, previous);
  return FetchDeltas(root, *previous->Token, response.token)
      .Catch([self = shared_from_this(), root, response](const Error& error) {
        if (!error.Is<RefetchConfigException>()) error.Rethrow();
        return self->FetchRoot(root, response.redemptionUrl);
      });
}

ConfigService::ConfigFuture ConfigService::FetchRoot(const Root& root,
                                                     const std::optional<Uri>& redemptionUrl) {
  const auto self = shared_from_this();
  const auto download =
      redemptionUrl ? _httpService.Request<Json>(HttpRequestBuilder::Get(*redemptionUrl).Build())
                    : FailedFuture<TypedResponsePtr<Json>>(
                          *_uses.executor, FormatException("The answer has no redemption address"));
  return download
      .Then([self, root](const TypedResponsePtr<Json>& response) {
        return self->AcceptDocument(root, *response);
      })
      .Catch([self, root](const Error& error) {
        const Json embedded = self->LoadEmbedded(root);
        if (embedded.IsNull()) ThrowAsConfigException(error, kGettingResponse, root.name);
        Log.Warn("Unable to fetch config from service " + error.Message() +
                 ", using embedded config.");
        ConfigRecordPtr config = root.type.create();
        config->ReadContents(embedded);
        return config;
      });
}

ConfigRecordPtr ConfigService::AcceptDocument(const Root& root,
                                              const TypedHttpResponse<Json>& response) const {
  RequireOk(response, kGettingResponse, root.name);
  const Json document = response.Body().value_or(Json());
  if (document.Get("contents").IsNull()) throw FormatException("The document has no contents");

  const Json contents = Overridden(LoadEmbedded(root), document.Get("contents"));
  ConfigRecordPtr config = root.type.create();
  config->ReadHead(document);
  config->ReadContents(contents);
  _uses.analytics->RegisterConfigFingerprint(config->Fingerprint.value_or(""));
  if (!FromCache(response))
    _uses.persister->Save(root.name, StoredDocument(*config, contents).Dump());
  return config;
}

ConfigService::ConfigFuture ConfigService::FetchDeltas(const Root& root,
                                                       const std::string& fromToken,
                                                       const std::string& toToken) {
  const HttpRequest request =
      HttpRequestBuilder::Get(AddPathParts(_uses.endpoint, {"deltas", fromToken, toToken}))
          .Header("Accept", "application/vnd+orvane.delta+json")
          .Build();
  const auto apply = [self = shared_from_this(), root, fromToken,
                      toToken](const TypedResponsePtr<Json>& response) {
    RequireOk(*response, kGettingResponse, root.name);
    try {
      return self->ApplyDeltas(root, fromToken, toToken, response->Body().value_or(Json()));
    } catch (const std::exception& error) {
      throw RefetchConfigException(
          fmt::format(
              "An error occurred processing deltas for root '{}', from token {}, to token {}: {}",
              root.name, fromToken, toToken, error.what()),
          Error::Current());
    }
  };
  return _httpService.Request<Json>(request).Then(apply).Catch(
      [root](const Error& error) { ThrowAsConfigException(error, kGettingContext, root.name); });
}

ConfigRecordPtr ConfigService::ApplyDeltas(const Root& root, const std::string& fromToken,
                                           const std::string& toToken, const Json& deltas) const {
  if (!deltas.Get("contents").IsArray()) throw FormatException("The answer has no deltas");
  Json document = ParseJsonText(_uses.persister->Load(root.name).value_or(""));
  // A download that came from the HTTP cache is not persisted, so the two can differ.
  if (document.Get("token").StringOr() != fromToken || !document.Get("_contents").IsObject()) {
    throw ConfigException("The persisted copy is not of that version");
  }

  for (const Json& delta : deltas.Get("contents").Items()) {
    const std::optional<Json> replacement =
        delta.Size() > 1 ? std::optional(delta.At(1)) : std::nullopt;
    ApplyDelta(*document.Find("_contents"), ToTreePath(delta.At(0).ToString()), replacement);
  }
  document.Set("token", toToken).Set("fingerprint", deltas.Get("fingerprint"));

  ConfigRecordPtr config = root.type.create();
  ReadStored(document, *config);  // Before saving: a result that does not fit must not be kept.
  _uses.persister->Save(root.name, document.Dump());
  _uses.analytics->RegisterConfigFingerprint(config->Fingerprint.value_or(""));
  return config;
}

ConfigRecordPtr ConfigService::LoadLocal(const Root& root) const {
  const std::optional<Bytes> stored = _uses.persister->Load(root.name);
  if (!stored) return nullptr;
  try {
    ConfigRecordPtr config = root.type.create();
    ReadStored(Json::Parse(*stored), *config);
    config->FromCache = true;
    return config;
  } catch (const std::exception& error) {
    Log.Error(Error::Current(),
              "An error occurred deserializing config root '" + root.name + "': " + error.what());
    _uses.persister->Clear(root.name);
    return nullptr;
  }
}

Json ConfigService::LoadEmbedded(const Root& root) const {
  return _uses.embeddedConfigLoader->Load(
      root.name, [&](const Json& contents) { root.type.create()->ReadContents(contents); });
}

}  // namespace sdk::config
