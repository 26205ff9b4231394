/*
 * Turns one documentation page into test material: its tables of files into regular expressions,
 * and its marked listings into folders on disk or lists of names. ReadPage reads the page anew for
 * each call. ReadListing parses a listing into entries, from which WriteDocumentedFolder writes
 * files and ListDocumentedFiles takes names. A missing page or listing fails the running test and
 * yields an empty result instead of stopping.
 */
#include "support/game_folder_doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "support/test_folder.h"

namespace hextale {
namespace {

std::vector<std::string> ReadPage() {
  std::ifstream file(GetBuildFolder() + "/docs/game-folder.md");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  EXPECT_FALSE(lines.empty()) << "docs/game-folder.md is missing from the build folder";
  return lines;
}

std::string ToPattern(std::string_view name) {
  static const std::vector<std::pair<std::string_view, std::string_view>> kPlaceholders = {
      {"NAME", ".*"}, {"XX", "[^\\\\]+"}, {"SS", "[0-9]+"}, {"MM", "[0-9]+"}, {"N", "[0-9]+"}};
  std::string pattern;
  while (!name.empty()) {
    bool replaced = false;
    for (const auto& [placeholder, meaning] : kPlaceholders) {
      if (!name.starts_with(placeholder)) continue;
      pattern += meaning;
      name.remove_prefix(placeholder.size());
      replaced = true;
      break;
    }
    if (replaced) continue;
    // Only other characters are escaped: a backslash before a letter or digit could give it a
    // meaning of its own, as in \d for digits.
    if (!std::isalnum(static_cast<unsigned char>(name[0]))) pattern += '\\';
    pattern += name[0];
    name.remove_prefix(1);
  }
  return pattern;
}

struct ListedFile {
  std::string name;  ///< A folder's ends with a slash.
  std::string how;   ///< What follows the name after a comma.
  std::string contents;
};

/// The entries of the listing after the marker `<!-- folder: NAME -->`.
std::vector<ListedFile> ReadListing(std::string_view name) {
  const std::vector<std::string> lines = ReadPage();
  const std::string marker = "<!-- folder: " + std::string(name) + " -->";
  auto line = std::find(lines.begin(), lines.end(), marker);
  // The checks run in this order so that the end is never dereferenced; ++line steps from the
  // marker to the opening fence.
  if (line == lines.end() || ++line == lines.end() || !line->starts_with("```")) {
    ADD_FAILURE() << "docs/game-folder.md has no listing after " << marker;
    return {};
  }
  std::vector<ListedFile> files;
  for (++line; line != lines.end() && !line->starts_with("```"); ++line) {
    // A blank line of contents needs its four spaces too, or it would begin an entry with an empty
    // name.
    if (line->starts_with("    ") && !files.empty()) {
      files.back().contents += line->substr(4) + "\r\n";
    } else {
      const size_t comma = line->find(", ");
      files.push_back({line->substr(0, comma), comma == line->npos ? "" : line->substr(comma + 2)});
    }
  }
  return files;
}

}  // namespace

std::vector<std::regex> ReadDocumentedFileNames() {
  std::vector<std::regex> patterns;
  for (const std::string& line : ReadPage()) {
    // The first column of a table row: names in backticks, those without a folder in the folder
    // of the name before them.
    if (!line.starts_with("| `")) continue;
    const std::string cell = line.substr(2, line.find(" |", 2) - 2);
    // A cell that names init\a.xtx and then b.xtx gives init\b.xtx as the second; the folder is
    // forgotten at the next row.
    std::string folder;
    for (size_t open = cell.find('`'); open != cell.npos; open = cell.find('`', open)) {
      const size_t close = cell.find('`', open + 1);
      std::string name = cell.substr(open + 1, close - open - 1);
      open = close + 1;
      if (const size_t slash = name.rfind('\\'); slash != name.npos) {
        folder = name.substr(0, slash + 1);
      } else {
        name = folder + name;
      }
      patterns.emplace_back(ToPattern(name), std::regex::icase);
    }
  }
  return patterns;
}

void WriteDocumentedFolder(const TestFolder& folder, std::string_view name) {
  for (const ListedFile& file : ReadListing(name)) {
    if (file.name.ends_with('/')) {
      folder.MakeFolder(file.name);
    } else if (file.how == "in hexadecimal") {
      Bytes bytes;
      std::istringstream digits(file.contents);
      // An int takes a whole number such as 0D, where a uint8_t would take one character.
      for (int byte; digits >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
      folder.Write(file.name, bytes);
    } else {
      folder.WriteText(file.name, file.contents);
      if (file.how == "with every bit inverted") {
        // Inverts what WriteText left on disk, so a byte 0x41 becomes 0xBE.
        Bytes bytes = folder.Read(file.name);
        for (uint8_t& byte : bytes) byte ^= 0xFF;
        folder.Write(file.name, bytes);
      }
    }
  }
}

std::vector<std::string> ListDocumentedFiles(std::string_view name) {
  std::vector<std::string> names;
  for (const ListedFile& file : ReadListing(name)) {
    if (!file.name.ends_with('/')) names.push_back(file.name);
  }
  return names;
}

}  // namespace hextale
