/*
 * Gives each TestFolder a temporary directory of its own, fills it with the sample on request and
 * removes it at the end. The sample's files are linked, not copied, so code that changes one in
 * place must first put a real file there.
 */
#include "support/test_folder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/text.h"

namespace hextale {
namespace {

namespace fs = std::filesystem;

std::string MakeTemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "hextale-XXXXXX";
  return mkdtemp(pattern.data());
}

}  // namespace

int64_t GetPeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The file counts in kB: "VmHWM: 1234 kB" gives 1234, shifted to 1263616 bytes.
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(line.find(':') + 1)) << 10;
  }
  return -1;
}

std::string GetBuildFolder() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

TestFolder::TestFolder() : FolderWriter(MakeTemporaryFolder()) {}

// Removes the links themselves, not the sample's files behind them.
TestFolder::~TestFolder() { fs::remove_all(GetRoot()); }

void TestFolder::AddSample() const {
  const fs::path sample = GetBuildFolder() + "/sample";
  for (const auto& entry : fs::recursive_directory_iterator(sample)) {
    const fs::path copy = GetRoot() / entry.path().lexically_relative(sample);
    if (entry.is_directory()) {
      fs::create_directories(copy);
    } else {
      fs::create_symlink(entry.path(), copy);
    }
  }
}

void TestFolder::OverrideSettings(std::string_view name, std::string_view utf8) const {
  const std::string path = fmt::format("init\\{}.xtx", name);
  // The old text is read before Write replaces it, and follows the new lines.
  Write(path, AsBytes(fmt::format("{}\r\n{}", Cp932(utf8), AsText(Read(path)))));
}

Bytes TestFolder::Read(std::string_view name) const {
  std::ifstream file(PathOf(name), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

void TestFolder::Swell(std::string_view name) const {
  Write(name, Read(name));  // Not through a link into the sample.
  fs::resize_file(PathOf(name), kSwollenFileSize);
}

}  // namespace hextale
