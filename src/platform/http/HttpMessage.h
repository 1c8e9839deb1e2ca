#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Header fields in order; names compare without regard to case.
class HttpHeaders {
 public:
  using Field = std::pair<std::string, std::string>;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Field> fields) : _fields(fields) {}
  explicit HttpHeaders(std::vector<Field> fields) : _fields(std::move(fields)) {}

  std::optional<std::string> Find(std::string_view name) const;
  /// The value, or an empty text.
  std::string Get(std::string_view name) const;
  void Set(std::string_view name, std::string_view value);
  /// Joins a repeated field's values with commas.
  void Add(std::string_view name, std::string_view value);
  void Remove(std::string_view name);

  auto begin() const { return _fields.begin(); }
  auto end() const { return _fields.end(); }

 private:
  std::vector<Field> _fields;
};

/// One field or file of a multipart form.
struct FormPart {
  std::string name;
  std::string contents;
  std::string fileName;
  std::string contentType;
};

struct HttpRequest {
  /// Sets the body and its content type.
  void SetMultipartBody(const std::vector<FormPart>& parts);

  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;
  double timeoutSeconds = 0;  ///< Real time; 0 waits for as long as the server keeps the line open.
};

struct HttpResponse {
  static HttpResponse Failure(std::string error, bool timedOut = false);

  bool IsSuccess() const { return status >= 200 && status < 300; }
  bool IsNetworkError() const { return status == 0; }

  int status = 0;  ///< 0 when no answer came; `error` then says why.
  HttpHeaders headers;
  std::string body;
  std::string error;
  bool timedOut = false;
};

}  // namespace platform
