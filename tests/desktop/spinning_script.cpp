// hextale-spinning-script FILE: writes a script for the sample whose first record jumps to itself,
// so that it never yields.

#include <cstdio>
#include <cstdlib>

#include "authoring/script_builder.h"
#include "sample/script_keys.h"

int main(int argc, char** argv) {
  using namespace hextale;
  if (argc != 2) {
    std::fputs("usage: hextale-spinning-script FILE\n", stderr);
    return EXIT_FAILURE;
  }
  const Bytes script = ScriptBuilder().Label("spin").Jump("spin").Build(kSampleScriptKeys);
  std::FILE* file = std::fopen(argv[1], "wb");
  const bool written = file && std::fwrite(script.data(), 1, script.size(), file) == script.size();
  if (file && std::fclose(file) != 0) return EXIT_FAILURE;
  return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
