#pragma once

#include <memory>

namespace hextale {

class CCommonGame;
class CModeBase;

/// Makes the engine's screen of that number; null for a number that has none.
std::unique_ptr<CModeBase> CreateEngineMode(int mode, CCommonGame& game);

}  // namespace hextale
