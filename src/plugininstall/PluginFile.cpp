/*
 * Reads a plugin file whole, looks for the version marker in its bytes and sorts the result into
 * missing, not ours, unreadable or ours. ReadPluginFile checks the kind and size of the file
 * before ReadRegularFile loads it, and turns failures into a reading that carries the reason.
 * StateOf then compares the version found with the carried one; it touches no file, so a caller
 * that already has a reading need not read again.
 */
#include "plugininstall/PluginFile.h"

#include <cerrno>
#include <fstream>
#include <new>

#include "plugininstall/PluginVersion.h"

namespace dashwatch::plugininstall {

namespace {

using Kind = PluginFileReading::Kind;

// An Unreadable reading always carries an error: an empty code is replaced by io_error.
PluginFileReading Unreadable(std::error_code error) {
  return {Kind::Unreadable, {}, {}, error ? error : std::make_error_code(std::errc::io_error)};
}

// The stream library keeps the system's reason in errno only.
std::error_code LastStreamError() {
  return errno != 0 ? std::error_code(errno, std::generic_category())
                    : std::make_error_code(std::errc::io_error);
}

PluginFileReading ReadRegularFile(const std::filesystem::path& file, std::uintmax_t size) {
  // Cleared so that LastStreamError cannot report the reason of some earlier failure.
  errno = 0;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return Unreadable(LastStreamError());
  }
  // Read in blocks, not a character at a time: a plugin file is megabytes, and the whole of it
  // is looked through for the marker at every look at the games. The size is a hint; a file
  // that changes meanwhile is read as it then is, up to the bound.
  constexpr std::size_t kBlock = 1 << 20;
  std::string bytes;
  // The extra block is room for the last read, which finds the end: a file of exactly 3 MiB is
  // resized to 4 MiB for it, without moving the bytes.
  bytes.reserve(static_cast<size_t>(size) + kBlock);
  while (stream && bytes.size() <= kLargestPluginBytes) {
    const std::size_t had = bytes.size();
    bytes.resize(had + kBlock);
    stream.read(bytes.data() + had, static_cast<std::streamsize>(kBlock));
    // Cuts the block back to what arrived, so no padding zeros are searched or returned.
    bytes.resize(had + static_cast<std::size_t>(stream.gcount()));
  }
  // Reaching the end sets the eof and fail bits, which is normal here; only the bad bit means a
  // read error.
  if (stream.bad()) {
    return Unreadable(LastStreamError());
  }
  // The file may have grown since its size was taken, so the bound is checked again on the bytes
  // read.
  if (bytes.size() > kLargestPluginBytes) {
    return {Kind::NotOurs, {}, {}, {}};
  }
  std::optional<std::string> version = FindMarkedVersion(bytes);
  if (!version) {
    return {Kind::NotOurs, {}, {}, {}};
  }
  return {Kind::Ours, std::move(*version), std::move(bytes), {}};
}

}  // namespace

PluginFileReading ReadPluginFile(const std::filesystem::path& file) {
  try {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Asked before error, which may be set for a missing file as well. Links are followed, so one
    // that leads nowhere counts as missing.
    if (status.type() == std::filesystem::file_type::not_found) {
      return {Kind::Missing, {}, {}, {}};
    }
    if (error) {
      return Unreadable(error);
    }
    if (!std::filesystem::is_regular_file(status)) {
      return {Kind::NotOurs, {}, {}, {}};
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
      return Unreadable(error);
    }
    if (size > kLargestPluginBytes) {
      return {Kind::NotOurs, {}, {}, {}};
    }
    return ReadRegularFile(file, size);
  } catch (const std::bad_alloc&) {
    return Unreadable(std::make_error_code(std::errc::not_enough_memory));
  } catch (const std::filesystem::filesystem_error& failure) {
    return Unreadable(failure.code());
  }
}

std::optional<std::string> MarkedVersionOf(const std::filesystem::path& file) {
  PluginFileReading reading = ReadPluginFile(file);
  if (reading.kind != Kind::Ours) {
    return std::nullopt;
  }
  return std::move(reading.version);
}

PluginState Inspect(const std::filesystem::path& file, const std::string& carriedVersion) {
  return StateOf(ReadPluginFile(file), carriedVersion);
}

PluginState StateOf(const PluginFileReading& reading, const std::string& carriedVersion) {
  switch (reading.kind) {
    case Kind::Missing:
      return PluginState::NotInstalled;
    case Kind::NotOurs:
      return PluginState::NotOurs;
    case Kind::Unreadable:
      return PluginState::Unreadable;
    case Kind::Ours:
      break;
  }
  // Only a reading of ours gets here, so its version is filled in. A negative order means the
  // installed version is behind the carried one.
  const int order = CompareVersions(reading.version, carriedVersion);
  return order == 0 ? PluginState::SameVersion
                    : (order < 0 ? PluginState::Older : PluginState::Newer);
}

}  // namespace dashwatch::plugininstall
