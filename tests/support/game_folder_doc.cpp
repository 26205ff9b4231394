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
    if (!std::isalnum(static_cast<unsigned char>(name[0]))) pattern += '\\';
    pattern += name[0];
    name.remove_prefix(1);
  }
  return pattern;
}

}  // namespace

std::vector<std::regex> ReadDocumentedFileNames() {
  std::vector<std::regex> patterns;
  for (const std::string& line : ReadPage()) {
    // The first column of a table row: names in backticks, those without a folder in the folder
    // of the name before them.
    if (!line.starts_with("| `")) continue;
    const std::string cell = line.substr(2, line.find(" |", 2) - 2);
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
  const std::vector<std::string> lines = ReadPage();
  const std::string marker = "<!-- folder: " + std::string(name) + " -->";
  auto line = std::find(lines.begin(), lines.end(), marker);
  ASSERT_NE(line, lines.end()) << marker;
  ASSERT_TRUE(++line != lines.end() && line->starts_with("```")) << marker;

  std::string file, how, contents;
  const auto flush = [&] {
    if (file.empty()) return;
    if (file.ends_with('/')) return folder.MakeFolder(file);
    if (how == "in hexadecimal") {
      Bytes bytes;
      std::istringstream digits(contents);
      for (int byte; digits >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
      return folder.Write(file, bytes);
    }
    folder.WriteText(file, contents);
    if (how == "with every bit inverted") {
      Bytes bytes = folder.Read(file);
      for (uint8_t& byte : bytes) byte ^= 0xFF;
      folder.Write(file, bytes);
    }
  };
  for (++line; line != lines.end() && !line->starts_with("```"); ++line) {
    if (line->starts_with("    ")) {
      contents += line->substr(4) + "\r\n";
      continue;
    }
    flush();
    const size_t comma = line->find(", ");
    file = line->substr(0, comma);
    how = comma == line->npos ? "" : line->substr(comma + 2);
    contents.clear();
  }
  flush();
}

}  // namespace hextale
