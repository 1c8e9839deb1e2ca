#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "game/Game.h"

/// Text files, plain or encrypted with the save's pass phrase. A folder's path ends with "/".
/// Failures go to the crash reporter; nothing here throws for them.
namespace quillmoor::ExternalDataController {

/// Empty when the file is missing or cannot be read or decoded.
std::string LoadDataInPath(const std::string& directoryPath, const std::string& fileName,
                           bool decrypt);
/// All or nothing; creates the folder when it is missing.
bool SaveDataInPath(const std::string& directoryPath, const std::string& fileName,
                    std::string_view data, bool encrypt);
bool SaveObjectInPath(const std::string& directoryPath, const std::string& fileName,
                      const Json& obj, bool encrypt);
/// Replaces `fileName` with a copy of `sourceName`, all or nothing.
bool CopyDataInPath(const std::string& directoryPath, const std::string& sourceName,
                    const std::string& fileName);
bool IsEncryptedFile(const std::string& directoryPath, const std::string& fileName);

/// The Base64 form alone. An empty text stays empty; `DecryptString` throws for a damaged one.
std::string EncryptString(std::string_view plainText);
std::string DecryptString(std::string_view encryptedText);
bool IsEncryptedFileContent(std::string_view fileContent);

}  // namespace quillmoor::ExternalDataController
