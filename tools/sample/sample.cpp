#include "sample/sample.h"

#include <fmt/core.h>

namespace hextale {

ListBuilder& Sample::Settings(std::string_view name) {
  return List(fmt::format("init\\{}.xtx", name));
}

void Sample::WriteLists() const {
  for (const auto& [path, list] : lists_) Write(path, list.Build(path.ends_with(".fxf")));
}

}  // namespace hextale
