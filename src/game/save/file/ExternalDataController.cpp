/*
 * Reads and writes text files for the save code, with encryption chosen per call. Folder and file
 * name are joined as they stand, which is why the folder must bring its own slash. A read that
 * throws ends as an empty text and a write that throws ends as false, both after a report. The
 * string functions at the end handle the Base64 form without a file, and there a decryption error
 * reaches the caller of `DecryptString`.
 */
#include "game/save/file/ExternalDataController.h"

#include "engine/core/Log.h"
#include "game/save/file/Encrypter.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "platform/diagnostics/CrashReporter.h"
#include "platform/storage/Files.h"

namespace quillmoor::ExternalDataController {

namespace files = platform::files;
using QuillmoorConstants::ENCRYPTION_PASSPHRASE;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Report(const std::string& breadcrumb, const std::exception& error, bool lost = false) {
  // A write that fails loses what the player did since the last one: that is an error. The save
  // before it stays as it was, and the next save tries again.
  if (lost) {
    Log::Error("{}: {}", breadcrumb, error.what());
  } else {
    Log::Warning("{}: {}", breadcrumb, error.what());
  }
  // The breadcrumb names the file, which the exception's own text may not do, so it is logged
  // before the exception is recorded.
  platform::CrashReporter::Log(breadcrumb);
  platform::CrashReporter::RecordException(error.what());
}

template <class Write>
bool TrySave(const std::string& fileName, Write write) {
  try {
    write();
    return true;
  } catch (const std::exception& error) {
    Report(fmt::format("[SaveDataInPath] Error saving {0}", fileName), error, true);
    return false;
  }
}

}  // namespace

std::string LoadDataInPath(const std::string& directoryPath, const std::string& fileName,
                           bool decrypt) {
  // A missing file is an ordinary case and is not reported. The caller gets the same empty text as
  // for a failed read.
  if (!files::Exists(directoryPath + fileName)) return {};
  try {
    const std::string bytes = files::Read(directoryPath + fileName);
    if (decrypt) return Encrypter::DecryptStream(bytes, ENCRYPTION_PASSPHRASE());
    // The three-byte UTF-8 mark that some editors put first is cut, so that a parser sees the
    // text's real first character.
    return bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size()) : bytes;
  } catch (const std::exception& error) {
    Report(fmt::format("[LoadDataInPath] Error loading {0}", fileName), error);
    return {};
  }
}

bool SaveDataInPath(const std::string& directoryPath, const std::string& fileName,
                    std::string_view data, bool encrypt) {
  // Encryption runs inside the lambda, so its failure is reported like a failed write, and it
  // happens before `Write` is called, so the old file is still untouched.
  return TrySave(fileName, [&] {
    files::Write(
        directoryPath + fileName,
        encrypt ? Encrypter::EncryptStream(data, ENCRYPTION_PASSPHRASE()) : std::string(data));
  });
}

bool SaveObjectInPath(const std::string& directoryPath, const std::string& fileName,
                      const Json& obj, bool encrypt) {
  return SaveDataInPath(directoryPath, fileName, obj.Dump(), encrypt);
}

bool CopyDataInPath(const std::string& directoryPath, const std::string& sourceName,
                    const std::string& fileName) {
  return TrySave(fileName,
                 [&] { files::Copy(directoryPath + sourceName, directoryPath + fileName); });
}

bool IsEncryptedFile(const std::string& directoryPath, const std::string& fileName) {
  if (!files::Exists(directoryPath + fileName)) {
    Log::Info("Don't exists the file: " + directoryPath + fileName);
    return false;
  }
  // A file that cannot be read counts as empty, which lacks the stream's header and so gives
  // false.
  return Encrypter::IsEncryptedStream(files::TryRead(directoryPath + fileName).value_or(""));
}

std::string EncryptString(std::string_view plainText) {
  return plainText.empty() ? "" : Encrypter::EncryptRijndael(plainText, ENCRYPTION_PASSPHRASE());
}

std::string DecryptString(std::string_view encryptedText) {
  // An empty text has to be caught here, because `DecryptRijndael` throws for anything that
  // decodes to fewer than 96 bytes (salt, IV and one block of 32 each).
  return encryptedText.empty() ? ""
                               : Encrypter::DecryptRijndael(encryptedText, ENCRYPTION_PASSPHRASE());
}

bool IsEncryptedFileContent(std::string_view fileContent) {
  return Encrypter::IsEncryptedFileContent(fileContent, ENCRYPTION_PASSPHRASE());
}

}  // namespace quillmoor::ExternalDataController
