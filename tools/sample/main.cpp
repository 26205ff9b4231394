// hextale-sample OUT: writes the sample game into the folder OUT.

#include <cstdio>

#include "sample/sample.h"

namespace hextale {
namespace {

void WriteProgramSettings(Sample& sample) {
  sample.Settings("mainControl")
      .Set("windowTitle", "Hextale")
      .Set("className", "hextale")
      .Set("mutexName", "HextaleSample");
  sample.Settings("game");
  sample.MakeFolder("sav");
}

void WriteSample(Sample& sample) {
  WriteProgramSettings(sample);
  sample.WriteLists();
}

}  // namespace
}  // namespace hextale

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: hextale-sample OUT\n", stderr);
    return 2;
  }
  hextale::Sample sample(argv[1]);
  hextale::WriteSample(sample);
}
