/*
 * Keeps the one live platform in a file-wide pointer, through which the free functions reach its
 * clock, message boxes and log lines.
 */
#include "platform/platform.h"

#include <cassert>

#include "base/random.h"

namespace hextale {
namespace {
Platform* current = nullptr;
}

Platform::Platform(std::string gameFolder) : gameFolder_(std::move(gameFolder)) {
  assert(!current);
  current = this;
  SeedRandom(1);
}

Platform::~Platform() { current = nullptr; }

Platform& GetPlatform() { return *current; }

Clock& GetClock() { return current->GetClock(); }

void ShowBox(std::string_view text, std::string_view title) {
  current->Ask(text, title, BoxButtons::kOk);
}

// Without a platform the line is dropped, whereas GetClock and ShowBox need one to exist.
void DebugLine(std::string_view line) {
  if (current) current->WriteDebugLine(line);
}

void ErrorLine(std::string_view line) {
  if (current) current->WriteErrorLine(line);
}

}  // namespace hextale
