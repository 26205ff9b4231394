#pragma once

namespace hextale {

/// Owns the process-wide drawing state. Drawing is possible while one exists, and each starts from
/// a black screen that is presented whole.
class CGraphicsSystem {
 public:
  CGraphicsSystem();
  ~CGraphicsSystem();
  CGraphicsSystem(const CGraphicsSystem&) = delete;
  CGraphicsSystem& operator=(const CGraphicsSystem&) = delete;
};

}  // namespace hextale
