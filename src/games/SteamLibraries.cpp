#include "SteamLibraries.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "KeyValues.h"
#include "SteamFiles.h"

namespace dashwatch::games {
namespace {

namespace fs = std::filesystem;

bool IsDirectory(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

bool IsNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Adds the folder unless another name of it is there already.
void AddOnce(std::vector<fs::path>& folders, std::vector<fs::path>& keys, const fs::path& folder) {
  fs::path key = SameFolderKey(folder);
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
  keys.push_back(std::move(key));
  folders.push_back(folder);
}

std::vector<fs::path> CandidateRoots(const SteamPlaces& places) {
  std::vector<fs::path> candidates;
  if (!places.home.empty()) {
    const fs::path& home = places.home;
    candidates = {home / ".local/share/Steam", home / ".steam/steam", home / ".steam/root",
                  home / ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                  home / "snap/steam/common/.local/share/Steam"};
  }
  candidates.insert(candidates.end(), places.registryFolders.begin(), places.registryFolders.end());
  return candidates;
}

}  // namespace

std::vector<fs::path> SteamRoots(const SteamPlaces& places) {
  std::vector<fs::path> roots;
  std::vector<fs::path> keys;
  for (const fs::path& candidate : CandidateRoots(places)) {
    if (!candidate.empty() && IsDirectory(candidate)) AddOnce(roots, keys, candidate);
  }
  return roots;
}

std::vector<fs::path> LibrariesNamedIn(std::string_view libraryFoldersText) {
  const KeyValuesParse parse = ParseKeyValues(libraryFoldersText);
  const KeyValues* list = parse.root.Child("libraryfolders");
  std::vector<fs::path> libraries;
  if (list == nullptr || !list->isBlock) return libraries;
  // The numbered entries are the libraries: blocks with a path in the newer format, the
  // folder itself in the older one. The other keys (TimeNextStatsReport, ...) are not.
  for (const KeyValues& entry : list->children) {
    if (!IsNumber(entry.key)) continue;
    const std::optional<std::string> path =
        entry.isBlock ? entry.ValueAt({"path"}) : std::optional<std::string>(entry.value);
    if (path && !path->empty()) libraries.push_back(PathFromUtf8(*path));
  }
  return libraries;
}

std::vector<fs::path> SteamLibraries(const SteamPlaces& places) {
  std::vector<fs::path> libraries;
  std::vector<fs::path> keys;
  for (const fs::path& root : SteamRoots(places)) {
    AddOnce(libraries, keys, root);
    const std::string text = ReadSmallFile(root / "steamapps" / "libraryfolders.vdf");
    for (const fs::path& library : LibrariesNamedIn(text)) {
      if (IsDirectory(library)) AddOnce(libraries, keys, library);
    }
  }
  return libraries;
}

}  // namespace dashwatch::games
