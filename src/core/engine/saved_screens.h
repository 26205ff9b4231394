// What a save keeps of the two screens whose texts it holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hextale {

struct SavedPage {
  int32_t command = 0;  ///< The SystemCommandCode that the screen is carrying out.
  std::vector<std::string> lines;
};

struct SavedChoice {
  std::vector<std::string> rows;  ///< The question's come first.
  int32_t questionRows = 0;
  int32_t timeLimit = 0;
  int32_t timeOutChoice = 0;
  int32_t timeLeft = 0;
};

/// A screen inherits this beside CModeBase: kModePrintMessage for a SavedPage, and
/// kModeSelectMessage for a SavedChoice.
template <class State>
class SavedScreen {
 public:
  virtual ~SavedScreen() = default;

  virtual State GetSavedState() const = 0;
  /// ResetAfterLoad and Init follow.
  virtual void RestoreSavedState(const State& state) = 0;
};

}  // namespace hextale
