// Steam's KeyValues text of any bytes (libraryfolders.vdf, appmanifest_<app>.acf): the parse
// never crashes nor nests beyond its bound, blocks hold no value and values no children, the
// lookups the game search makes answer alike in any case, and no library folder named is empty.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "games/KeyValues.h"
#include "games/SteamLibraries.h"

namespace dashwatch::fuzz {
namespace {

using games::KeyValues;

// The deepest block below the entry; the bound keeps this recursion shallow.
int DepthBelow(const KeyValues& entry, int depth) {
  Check(depth <= games::kMaxKeyValuesDepth, "blocks nest beyond the bound");
  int deepest = depth;
  for (const KeyValues& child : entry.children) {
    Check(child.isBlock || child.children.empty(), "a value has children");
    if (child.isBlock) {
      Check(child.value.empty(), "a block has a value");
      const int below = DepthBelow(child, depth + 1);
      if (below > deepest) deepest = below;
    }
  }
  return deepest;
}

}  // namespace
}  // namespace dashwatch::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dashwatch::fuzz;
  using namespace dashwatch::games;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const KeyValuesParse parse = ParseKeyValues(text);
  Check(parse.root.isBlock && parse.root.key.empty(), "the root is no block without key");
  DepthBelow(parse.root, 0);

  // The lookups the game search makes.
  (void)parse.root.ValueAt({"AppState", "installdir"});
  (void)parse.root.Find({"libraryfolders", "0", "apps"});
  if (const KeyValues* first = parse.root.Child("libraryfolders"); first != nullptr) {
    Check(parse.root.Find({"LIBRARYFOLDERS"}) == first, "lookups depend on the case");
  }
  for (const auto& library : LibrariesNamedIn(text)) {
    Check(!library.empty(), "an empty library folder was named");
  }

  return 0;
}
