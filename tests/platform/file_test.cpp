/*
 * Checks how the names a game uses lead to real files, and what reading and writing do at their
 * limits. Names are in CP932 with backslashes and any case, and are looked up below the test
 * folder. Reads take a bound in bytes, and a missing file is told apart from an empty result.
 * Writes must leave either the new content or the old.
 */
#include "platform/file.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "base/text.h"
#include "support/platform_test.h"

namespace hextale {
namespace {

using Files = PlatformTest;

/// What was read, as text.
std::optional<std::string> Text(const std::optional<Bytes>& bytes) {
  return bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
}

std::string Contents(std::string_view utf8Name) {
  // The bound of 16 bytes is above the length of every text read through this helper.
  return Text(ReadFile(Cp932(utf8Name), 16)).value_or("missing");
}

TEST_F(Files, OpenByTheGamesNames) {
  folder.WriteText("Data\\Weapon.DAT", "weapon");
  folder.WriteText("表\\ア.txt", "a");  // The trail bytes are a backslash and an 'A'.
  // This name is stored on disk as raw CP932 bytes, and is found as well as the UTF-8 ones.
  folder.WriteText("raw\\" + Cp932("音") + ".txt", "raw");
  EXPECT_EQ(Contents("data\\weapon.dat"), "weapon");
  EXPECT_EQ(Contents(".\\other\\..\\DATA/weapon.dat"), "weapon");
  EXPECT_EQ(Contents("表\\ア.TXT"), "a");
  // Folding case byte by byte would take it for ア, whose trail byte is 'A'.
  EXPECT_EQ(Contents("表\\ヂ.txt"), "missing");  // Its trail byte is an 'a'.
  EXPECT_EQ(Contents("raw\\音.txt"), "raw");
  EXPECT_EQ(Contents("data"), "missing");
}

// A file larger than its bound is refused before it is read: a sparse one of 1 GiB costs nothing.
TEST_F(Files, AreReadWholeOnlyWithinTheirBound) {
  folder.WriteText("fits.txt", "0123456789");
  folder.WriteText("huge.txt", "");
  folder.Swell("huge.txt");
  const struct {
    const char* name;
    int64_t maxBytes;
    std::optional<std::string> read, readOrEmpty;
  } cases[] = {{"fits.txt", 10, "0123456789", "0123456789"},
               {"fits.txt", 9, std::nullopt, ""},
               {"huge.txt", kSwollenFileSize - 1, std::nullopt, ""},
               {"missing.txt", 10, std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(Text(ReadFile(c.name, c.maxBytes)), c.read) << c.name << " " << c.maxBytes;
    // A file over the bound gives empty content here, while a missing one still gives nothing, so
    // a caller can tell them apart.
    EXPECT_EQ(Text(ReadFileOrEmpty(c.name, c.maxBytes)), c.readOrEmpty) << c.name;
  }
}

// A reader that uses no more than the start of any file of its kind reads only that much.
TEST_F(Files, AreReadOnlyAsFarAsTheirStartIsAskedFor) {
  folder.WriteText("fits.txt", "0123456789");
  folder.WriteText("huge.txt", "huge");
  folder.Swell("huge.txt");
  const struct {
    const char* name;
    int64_t maxBytes;
    std::optional<std::string> start;
  } cases[] = {{"fits.txt", 11, "0123456789"},
               {"fits.txt", 10, "0123456789"},
               {"fits.txt", 3, "012"},
               {"huge.txt", 6, std::string("huge\0\0", 6)},
               {"missing.txt", 10, std::nullopt}};
  for (const auto& c : cases) {
    // A file shorter than the bound is given as it is, without padding. The two zeros after "huge"
    // come from swelling the file.
    EXPECT_EQ(Text(ReadFileStart(c.name, c.maxBytes)), c.start) << c.name << " " << c.maxBytes;
  }
}

TEST_F(Files, NeverLeaveTheGameFolder) {
  const TestFolder outside;
  outside.WriteText("secret", "secret");
  folder.MakeFolder("sav");
  // The last part of the other folder's path, so that ".." leads to it from the game folder next
  // to it. `sav` has to exist for the way through it to be real.
  const std::string sibling = outside.GetRoot().substr(outside.GetRoot().rfind('/')) + "/secret";
  for (const std::string& name : {outside.PathOf("secret"), ".." + sibling, "sav\\..\\.." + sibling,
                                  std::string("c:\\secret"), std::string()}) {
    EXPECT_FALSE(OpenFile(name)) << name;
    EXPECT_FALSE(WriteFile(name, AsBytes("changed"))) << name;
  }
  EXPECT_EQ(AsText(outside.Read("secret")), "secret");
}

TEST_F(Files, AreReplacedWholeOrNotAtAll) {
  folder.WriteText("SAV\\Data0.sav", "old");
  folder.WriteText("SAV\\Data0.sav.tmp", "left over");
  ASSERT_TRUE(WriteFile("sav\\data0.sav", AsBytes("new")));
  EXPECT_EQ(AsText(folder.Read("SAV\\Data0.sav")), "new");

  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit diskFull{8, limit.rlim_max};
  // Passing the limit raises SIGXFSZ, which would end the process; ignored, it lets the write fail
  // with an error, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &diskFull);
  const bool written = WriteFile("sav\\data0.sav", AsBytes("more than there is room for"));
  // The limit holds for the whole process, so it is restored before anything else is written.
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(written);
  EXPECT_FALSE(FileExists("sav\\data0.sav.tmp"));

  // Renaming a new file over this one would need rights to the folder alone, so the file's own
  // mode must count too.
  chmod(folder.PathOf("SAV\\Data0.sav").c_str(), 0444);
  EXPECT_FALSE(WriteFile("sav\\data0.sav", AsBytes("read-only")));
  // The content from the first write has outlived both failures.
  EXPECT_EQ(Contents("sav\\data0.sav"), "new");
  EXPECT_FALSE(WriteFile("none\\data0.sav", AsBytes("no folder")));
}

}  // namespace
}  // namespace hextale
