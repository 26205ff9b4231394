// hextale-spinning-script FILE [box]: writes a script for the sample whose first record jumps to
// itself, so that it never yields. FILE is named from the working folder, like "spt\sys.spt". With
// "box" it first asks for a picture that is missing, which shows a box, and spins once that is
// answered.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "authoring/folder_writer.h"
#include "authoring/script_builder.h"
#include "sample/script_keys.h"

int main(int argc, char** argv) {
  using namespace hextale;
  const bool box = argc == 3 && std::string_view(argv[2]) == "box";
  if (argc != 2 && !box) {
    std::fputs("usage: hextale-spinning-script FILE [box]\n", stderr);
    return EXIT_FAILURE;
  }
  ScriptBuilder builder;
  if (box) builder.LoadPicture(0, "missing");
  FolderWriter(".").Write(argv[1], builder.Label("spin").Jump("spin").Build(kSampleScriptKeys));
  return EXIT_SUCCESS;
}
