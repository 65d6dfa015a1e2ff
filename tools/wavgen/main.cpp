// dashwatch-wavgen OUTDIR: writes the program's sounds se1.wav, se2.wav and se3.wav.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "CueSounds.h"
#include "WavImage.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the single test below catches a failed open, write
  // or flush.
  out.close();
  if (!out) {
    std::fprintf(stderr, "dashwatch-wavgen: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace dashwatch::wavgen;
  if (argc != 2) {
    std::fprintf(stderr, "usage: dashwatch-wavgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::error_code error;
  // The error_code overload reports failure without throwing; if the directory is unusable, the
  // first WriteFile fails to open its file and prints the message.
  std::filesystem::create_directories(dir, error);
  // && stops at the first failure: if se2.wav fails, se1.wav stays on disk, AlarmBeeps is not
  // called and the exit code is 1.
  const bool ok = WriteFile(dir / "se1.wav", MakeWavImage(FallingChime(), kSampleRate)) &&
                  WriteFile(dir / "se2.wav", MakeWavImage(RisingChime(), kSampleRate)) &&
                  WriteFile(dir / "se3.wav", MakeWavImage(AlarmBeeps(), kSampleRate));
  return ok ? 0 : 1;
}
