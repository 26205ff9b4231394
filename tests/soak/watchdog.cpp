#include "soak/watchdog.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace hextale {
namespace {

/// Long enough for a sanitized start on a busy machine.
constexpr unsigned kPatienceSeconds = 180;

void ReportHang(int /*signal*/) {
  constexpr std::string_view kReport = "the game hangs\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kReport.data(), kReport.size());
  std::abort();
}

}  // namespace

Watchdog::Watchdog() {
  std::signal(SIGALRM, ReportHang);
  Feed();
}

Watchdog::~Watchdog() { alarm(0); }

void Watchdog::Feed() const { alarm(kPatienceSeconds); }

}  // namespace hextale
