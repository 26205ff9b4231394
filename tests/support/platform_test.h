#pragma once

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "support/test_folder.h"

namespace hextale {

/// For tests of anything that reads files, shows boxes or waits.
class PlatformTest : public testing::Test {
 protected:
  TestFolder folder;
  HeadlessPlatform platform{folder.GetRoot()};
};

}  // namespace hextale
