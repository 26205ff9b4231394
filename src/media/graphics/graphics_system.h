#pragma once

namespace hextale {

/// Owns the process-wide drawing state: the screen, the picture loader, and the shared and system
/// pictures. Loading and drawing are possible while one exists, and each starts from a black screen
/// that is presented whole.
class CGraphicsSystem {
 public:
  /// Pictures are searched in the packs numbered below `packLevel`, the setting `dwqPackLevel`.
  explicit CGraphicsSystem(int packLevel = 0);
  ~CGraphicsSystem();
  CGraphicsSystem(const CGraphicsSystem&) = delete;
  CGraphicsSystem& operator=(const CGraphicsSystem&) = delete;
};

}  // namespace hextale
