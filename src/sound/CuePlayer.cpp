#include "CuePlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "FileAccess.h"
#include "RiffImage.h"

namespace dashwatch::sound {

namespace {

// Where the image layout puts the data length (32-bit unsigned little-endian) and the
// first sample.
constexpr std::size_t kDataLengthOffset = 42;
constexpr std::size_t kSamplesOffset = 46;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool IsCue(CueKind kind) {
  return kind == CueKind::LimitStartsOrDrops || kind == CueKind::LimitRisesOrEnds;
}

std::string_view CueFileName(CueKind kind) {
  return kind == CueKind::LimitStartsOrDrops ? "se1.wav" : "se2.wav";
}

}  // namespace

CuePlayer::CuePlayer(AudioOutput& output, SoundFiles files)
    : player_(output), files_(std::move(files)) {}

CuePlayer::~CuePlayer() = default;

bool CuePlayer::AllocateCueBuffer(std::int32_t cueBufferSize) {
  cueBuffer_.reset();
  cueLoaded_ = false;
  cueBufferSize_ = cueBufferSize;
  // The program was designed as a 32-bit process, where a negative size read as an
  // unsigned count (2 GiB and more) can never be allocated. Refuse it here as well
  // instead of reserving gigabytes that every cue would then have to zero.
  if (cueBufferSize < 0) {
    return false;
  }
  cueBuffer_.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(cueBufferSize)]);
  return cueBuffer_ != nullptr;
}

void CuePlayer::ReleaseCueBuffer() {
  // The player plays from its own copy, so the buffer can go while a cue still sounds.
  cueBuffer_.reset();
  cueLoaded_ = false;
}

CueBufferProblem CuePlayer::LoadCue(CueKind kind, int volume) {
  cueLoaded_ = false;
  if (!IsCue(kind) || !cueBuffer_) {
    return CueBufferProblem::None;
  }
  const auto size = static_cast<std::size_t>(cueBufferSize_);
  std::memset(cueBuffer_.get(), 0, size);
  bool cut = false;
  cueLoaded_ = LoadCueFile(kind, cut);
  if (!cueLoaded_) {
    return CueBufferProblem::None;
  }
  if (cut) {
    // Only the buffer's worth of the file was read: the cut image plays unscaled, as a cue
    // whose samples do not fit is played.
    return CueBufferProblem::FileOverBuffer;
  }
  if (volume != 100) {
    return ScaleVolume(cueBuffer_.get(), volume);
  }
  // Unscaled, the sample data is not checked against the buffer by ScaleVolume; a data
  // chunk that claims more than the buffer is the same problem. The player never reads past
  // the buffer either way.
  if (ClaimedDataEnd(cueBuffer_.get(), size).value_or(0) > size) {
    return CueBufferProblem::SampleDataOverBuffer;
  }
  return CueBufferProblem::None;
}

std::chrono::milliseconds CuePlayer::PlayLoadedCue() {
  if (!cueLoaded_ || !cueBuffer_) {
    return {};
  }
  return player_.Play(cueBuffer_.get(), static_cast<std::size_t>(cueBufferSize_));
}

bool CuePlayer::LoadCueFile(CueKind kind, bool& cut) {
  const FilePtr file(OpenForReading(files_.Locate(CueFileName(kind))));
  if (!file) {
    return false;
  }
  std::fseek(file.get(), 0, SEEK_END);
  const long position = std::ftell(file.get());
  std::fseek(file.get(), 0, SEEK_SET);
  const auto fileSize = static_cast<std::uint64_t>(position < 0 ? 0 : position);
  const auto bufferSize = static_cast<std::uint64_t>(cueBufferSize_);
  const auto toRead = static_cast<std::size_t>(std::min(fileSize, bufferSize));
  const std::size_t got = std::fread(cueBuffer_.get(), 1, toRead, file.get());
  cut = fileSize > bufferSize && got == toRead;
  return true;
}

CueBufferProblem CuePlayer::ScaleVolume(std::uint8_t* image, int volume) {
  if (image == nullptr || cueBufferSize_ < 0) {
    return CueBufferProblem::None;
  }
  const auto bufferSize = static_cast<std::uint64_t>(cueBufferSize_);
  // A buffer too small to hold even the header counts as sample data that does not fit:
  // the data length itself would lie outside it.
  if (bufferSize < kSamplesOffset) {
    return CueBufferProblem::SampleDataOverBuffer;
  }
  const std::uint64_t samples = ReadUint32Le(image + kDataLengthOffset) / 2;
  if (kSamplesOffset + 2 * samples > bufferSize) {
    return CueBufferProblem::SampleDataOverBuffer;
  }
  std::uint8_t* sample = image + kSamplesOffset;
  for (std::uint64_t i = 0; i < samples; ++i, sample += 2) {
    const auto s = static_cast<std::int16_t>(sample[0] | sample[1] << 8);
    // Signed 32-bit product, quotient truncated toward zero as C++ division does.
    const std::int32_t scaled = static_cast<std::int32_t>(s) * volume / 100;
    const auto bits = static_cast<std::uint16_t>(scaled);
    sample[0] = static_cast<std::uint8_t>(bits & 0xFF);
    sample[1] = static_cast<std::uint8_t>(bits >> 8);
  }
  return CueBufferProblem::None;
}

CueKind CuePlayer::NextTestCue() {
  const CueKind cue = testCue_;
  testCue_ =
      cue == CueKind::LimitStartsOrDrops ? CueKind::LimitRisesOrEnds : CueKind::LimitStartsOrDrops;
  return cue;
}

}  // namespace dashwatch::sound
