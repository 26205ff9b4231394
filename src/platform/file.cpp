/*
 * Reads and replaces files in the game folder by names that may differ from the disk's in case,
 * separators or encoding. ResolveName splits a name into steps and looks up each in turn; a
 * refused name becomes an empty path, which cannot be opened. Reads go through an open File, while
 * writes fill a temporary file that then takes the old one's place.
 */
#include "platform/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/platform.h"

namespace hextale {
namespace {

/// The folders and the file of a name; none when it is absolute or climbs out of the game folder.
std::vector<std::string_view> SplitName(std::string_view name) {
  // The system calls would end the path at a zero byte.
  if (name.find('\0') != name.npos) return {};
  std::vector<std::string_view> steps;
  // The loop also runs once for an empty name, which the root check then refuses.
  for (size_t start = 0, end = 0; start <= name.size(); start = ++end) {
    // Whole characters, since a trail byte may look like a backslash.
    while (end < name.size() && name[end] != '\\' && name[end] != '/') {
      end += CharacterLength(name.substr(end));
    }
    const std::string_view step = name.substr(start, end - start);
    const bool isRoot = start == 0 && (step.empty() || step.ends_with(':'));
    // "save\..\a.dat" comes out as a.dat alone, while "..\a.dat", "\a.dat" and "c:\a.dat" are
    // refused.
    if (isRoot || (step == ".." && steps.empty())) return {};
    if (step == "..") {
      steps.pop_back();
    } else if (!step.empty() && step != ".") {
      steps.push_back(step);
    }
  }
  return steps;
}

bool Exists(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0;
}

/// The path of the folder's entry that `step` names, or the path that a new entry would get.
/// Unpacked games have their Japanese file names in UTF-8 or still in CP932.
std::string FindEntry(const std::string& folder, std::string_view step) {
  std::string path = folder + '/' + Utf8(step);
  if (Exists(path)) return path;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return path;
  while (const dirent* entry = readdir(listing)) {
    // An entry still in CP932 matches as it stands, one in UTF-8 after conversion. Where two
    // differ only in case, the first one listed wins.
    if (EqualsIgnoringCase(entry->d_name, step) || EqualsIgnoringCase(Cp932(entry->d_name), step)) {
      path = folder + '/' + entry->d_name;
      break;
    }
  }
  closedir(listing);
  return path;
}

/// Empty for a name that is refused.
std::string ResolveName(std::string_view name) {
  GetPlatform().NoteFileLookup(name);
  const auto steps = SplitName(name);
  if (steps.empty()) return {};
  std::string path = GetPlatform().GetGameFolder();
  // Each step is searched for in the folder that the last one found, so "Data\A.dat" can reach
  // data/a.DAT.
  for (const std::string_view step : steps) path = FindEntry(path, step);
  return path;
}

bool WriteAndFlush(const std::string& path, ByteView contents) {
  // O_EXCL fails on an existing file, which is why WriteFile removes a leftover first.
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  while (!contents.empty()) {
    const ssize_t written = write(descriptor, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    // A write may take only part of the bytes; the loop goes on with the rest.
    contents = contents.subspan(written);
  }
  const bool flushed = contents.empty() && fsync(descriptor) == 0;
  // The close comes first in the condition so that it also happens after a failed write or flush.
  return close(descriptor) == 0 && flushed;
}

/// Makes a rename last through a power cut, where the file system can.
void FlushFolderOf(const std::string& path) {
  const int descriptor = open(path.substr(0, path.rfind('/')).c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

std::optional<Bytes> ReadStart(const File& file, int64_t size) {
  Bytes contents(std::min(file.GetSize(), size));
  // A read error, or a file that has shrunk since it was opened, gives nothing rather than a part.
  if (file.ReadAt(0, contents) != contents.size()) return std::nullopt;
  return contents;
}

}  // namespace

File::~File() { close(descriptor_); }

size_t File::ReadAt(int64_t offset, std::span<uint8_t> buffer) const {
  size_t total = 0;
  while (total < buffer.size()) {
    const auto rest = buffer.subspan(total);
    // The offset is passed along and no file position moves, so reads of one File do not disturb
    // each other.
    const ssize_t count = pread(descriptor_, rest.data(), rest.size(), offset + total);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    total += count;
  }
  return total;
}

std::unique_ptr<File> OpenFile(std::string_view name) {
  // O_NONBLOCK keeps a named pipe from holding up the opening until a writer comes; the check for
  // a regular file then turns it away.
  const int descriptor = open(ResolveName(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return nullptr;
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return nullptr;
  }
  return std::make_unique<File>(descriptor, status.st_size);
}

std::optional<Bytes> ReadFile(std::string_view name, int64_t maxBytes) {
  const auto file = OpenFile(name);
  if (!file || file->GetSize() > maxBytes) return std::nullopt;
  return ReadStart(*file, maxBytes);
}

std::optional<Bytes> ReadFileOrEmpty(std::string_view name, int64_t maxBytes) {
  const auto file = OpenFile(name);
  if (!file) return std::nullopt;
  // A file over the limit counts as empty here, where ReadFile gives nullopt as for a missing one.
  if (file->GetSize() > maxBytes) return Bytes();
  return ReadStart(*file, maxBytes);
}

std::optional<Bytes> ReadFileStart(std::string_view name, int64_t maxBytes) {
  const auto file = OpenFile(name);
  return file ? ReadStart(*file, maxBytes) : std::nullopt;
}

bool FileExists(std::string_view name) { return Exists(ResolveName(name)); }

bool WriteFile(std::string_view name, ByteView contents) {
  const std::string path = ResolveName(name);
  if (path.empty()) return false;
  struct stat status;
  // A rename asks for rights to the folder, not to the file, and would replace a read-only file.
  if (stat(path.c_str(), &status) == 0 && !(status.st_mode & S_IWUSR)) return false;

  const std::string temporary = path + ".tmp";
  unlink(temporary.c_str());  // An interrupted write may have left one.
  // The old contents stay whole until the rename swaps the files in one step, so a failure before
  // it costs only the temporary file.
  if (!WriteAndFlush(temporary, contents) || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  FlushFolderOf(path);
  return true;
}

}  // namespace hextale
