// What docs/game-folder.md promises, read from the page itself so that it and the tests agree.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_folder.h"

namespace hextale {

/// The names of the page's tables of files, each as a pattern that matches the names that the
/// program looks for: NAME stands for any name, XX for a folder or two letters, N, SS and MM for
/// digits; letters match in any case.
std::vector<std::regex> ReadDocumentedFileNames();

/// Writes the folder that the page lists after the marker `<!-- folder: NAME -->`.
void WriteDocumentedFolder(const TestFolder& folder, std::string_view name);

/// The files of that listing, by the names that it gives them.
std::vector<std::string> ListDocumentedFiles(std::string_view name);

}  // namespace hextale
