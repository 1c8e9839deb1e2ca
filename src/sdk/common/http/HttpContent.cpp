#include "sdk/common/http/HttpContent.h"

#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "platform/crypto/Encoding.h"
#include "sdk/common/utils/Error.h"

namespace sdk {

namespace {

namespace strings = engine::strings;

std::string DecodeUtf16(const Bytes& bytes, bool bigEndian) {
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto high = static_cast<uint8_t>(bytes[bigEndian ? i : i + 1]);
    const auto low = static_cast<uint8_t>(bytes[bigEndian ? i + 1 : i]);
    units += static_cast<char16_t>(high << 8 | low);
  }
  return engine::utf8::FromUtf16(units);
}

std::string Decode(const Bytes& bytes, const std::string& charset) {
  if (charset == "utf-8" || charset == "us-ascii") return bytes;
  if (charset == "utf-16" || charset == "utf-16le") return DecodeUtf16(bytes, false);
  if (charset == "utf-16be") return DecodeUtf16(bytes, true);
  if (charset != "iso-8859-1")
    throw FormatException("'" + charset + "' is not a supported encoding");
  std::string text;
  for (const char byte : bytes) engine::utf8::Append(text, static_cast<uint8_t>(byte));
  return text;
}

}  // namespace

std::string BodyConverter(const Bytes& body, const HttpHeaders& headers) {
  const std::optional<std::string> contentType = headers.Find("Content-Type");
  if (!contentType) return body;
  const std::vector<std::string> parts = strings::Split(strings::ToLower(*contentType), ';');
  const std::string mediaType = strings::Trim(parts[0]);
  if (!strings::Contains(mediaType, "/"))
    throw FormatException("Invalid content type: " + *contentType);
  if (mediaType == "application/octet-stream" || mediaType.starts_with("x-"))
    return platform::ToBase64(body);

  for (const std::string& part : parts) {
    const std::vector<std::string> parameter = strings::Split(part, '=');
    if (parameter.size() == 2 && strings::Trim(parameter[0]) == "charset")
      return Decode(body, strings::Trim(parameter[1], " \t\""));
  }
  return body;
}

std::string HeadersToString(const HttpHeaders& headers) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : headers) fields.push_back(name + ":" + value);
  return "{" + strings::Join(fields, ",") + "}";
}

void MergeHeaders(HttpHeaders& into, const HttpHeaders& from) {
  for (const auto& [name, value] : from) into.Set(name, value);
}

void DescribeContent(JsonTable& table, BaseHttpContent<Bytes>& content) {
  Json headers = Json::ObjectOf(content.Headers);
  std::optional<std::string> body = content.Body();
  if (body) body = platform::ToBase64(*body);
  table.Member("Headers", headers).Member("Body", body);
  if (!table.IsReading()) return;

  content = {};
  for (const auto& [name, value] : headers.Members()) content.Headers.Set(name, value.ToString());
  if (body) content.SetBody(FromBase64(*body));
}

}  // namespace sdk
