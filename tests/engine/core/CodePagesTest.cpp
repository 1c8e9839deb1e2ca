#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "engine/core/CodePages.h"

namespace engine::test {
namespace {

/// A file of `pages` pages, each filled with its number, mapped private and read-only; with
/// `written`, its first page written to through the mapping before it is made read-only, as the
/// loader does with the tables it relocates.
class MappedFile {
 public:
  MappedFile(const std::string& name, int pages, bool executable, bool written)
      : _path(std::filesystem::temp_directory_path() / (name + std::to_string(getpid()) + ".bin")),
        _bytes(static_cast<std::size_t>(pages) * sysconf(_SC_PAGESIZE)) {
    {
      std::ofstream out(_path, std::ios::binary);
      for (int page = 0; page < pages; ++page) {
        out << std::string(sysconf(_SC_PAGESIZE), static_cast<char>('a' + page));
      }
    }
    FILE* file = std::fopen(_path.c_str(), "rb");
    const int protection = PROT_READ | (executable ? PROT_EXEC : 0);
    _at = static_cast<char*>(mmap(nullptr, _bytes, protection, MAP_PRIVATE, fileno(file), 0));
    std::fclose(file);
    if (written) {
      mprotect(_at, _bytes, PROT_READ | PROT_WRITE);
      _at[0] = 'Z';
      mprotect(_at, _bytes, protection);
    }
    for (std::size_t at = 0; at < _bytes; at += sysconf(_SC_PAGESIZE)) _sum = _sum + _at[at];
  }
  ~MappedFile() {
    munmap(_at, _bytes);
    std::filesystem::remove(_path);
  }

  const char* At() const { return _at; }
  /// The pages of it that are in this process's memory (not only in the system's cache of the
  /// file, which `mincore` would count).
  std::size_t PagesInMemory() const {
    std::ifstream smaps("/proc/self/smaps");
    const std::string start = fmt::format("{:x}-", reinterpret_cast<std::uintptr_t>(_at));
    bool found = false;
    for (std::string line; std::getline(smaps, line);) {
      if (line.starts_with(start)) found = true;
      if (found && line.starts_with("Rss:")) {
        return std::stoul(line.substr(4)) * 1024 / sysconf(_SC_PAGESIZE);
      }
    }
    return 0;
  }

 private:
  std::filesystem::path _path;
  std::size_t _bytes;
  char* _at = nullptr;
  volatile int _sum = 0;
};

TEST(CodePagesTest, CodeNeverWrittenIsHandedBackAndReadAgainWhereWrittenOrNotCodeItStays) {
  const MappedFile code("code-pages-code", 8, true, false);
  const MappedFile relocated("code-pages-relocated", 8, true, true);
  const MappedFile data("code-pages-data", 8, false, false);
  ASSERT_EQ(code.PagesInMemory(), 8u);

  EXPECT_GE(CodePages::HandBack(), 8u * sysconf(_SC_PAGESIZE));

  EXPECT_EQ(code.PagesInMemory(), 0u);
  EXPECT_EQ(code.At()[3 * sysconf(_SC_PAGESIZE)], 'd') << "read again from the file";
  EXPECT_EQ(relocated.PagesInMemory(), 8u) << "a written page differs from its file";
  EXPECT_EQ(relocated.At()[0], 'Z');
  EXPECT_EQ(data.PagesInMemory(), 8u) << "a file that holds no code, as the content's pack";
  // The program's own code ran from the file again to get here.
  EXPECT_EQ(code.At()[0], 'a');
}

TEST(CodePagesTest, CodeIsHandedBackAgainOnlyOnceWhatIsInMemoryOfFilesHasGrownBySoMuch) {
  const std::size_t page = sysconf(_SC_PAGESIZE);
  const std::size_t growth = std::size_t{8} << 20;
  const MappedFile code("code-pages-again", 8, true, false);
  CodePages::HandBack();
  volatile char read = code.At()[0];
  EXPECT_EQ(CodePages::HandBackOnceGrown(growth), 0u) << "grown by a few pages";
  {
    // Read as the driver's compiler is, which brings its pages in.
    const MappedFile more("code-pages-more", static_cast<int>(growth / page) + 256, false, false);
    EXPECT_GE(CodePages::HandBackOnceGrown(growth), page);
    EXPECT_EQ(code.PagesInMemory(), 0u);
    read = code.At()[page];
    EXPECT_EQ(CodePages::HandBackOnceGrown(growth), 0u) << "what came back since is the base now";
    EXPECT_EQ(CodePages::HandBackOnceGrown(growth), 0u);
    EXPECT_GE(code.PagesInMemory(), 1u);
  }
  EXPECT_EQ(read, 'b');
}

}  // namespace
}  // namespace engine::test
