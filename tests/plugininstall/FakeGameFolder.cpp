/*
 * Builds a throwaway game tree on disk for the install tests and removes it again. The constructor
 * makes the platform folder and the carried plugin but no plugins folder, so a test can see an
 * install create it. The path methods only compute names from root_ and create nothing.
 */
#include "FakeGameFolder.h"

#include <random>
#include <set>

namespace dashwatch::plugininstall::test {

std::string FakePluginBytes(std::string_view version) {
  // The literal is split after \x7f because E is a hex digit and would join the escape. The length
  // is given for the same 7 bytes.
  std::string head(
      "\x7f"
      "ELF\x02\x01\x01",
      7);
  head.append(200, '\0');
  return testsupport::FakePluginBytes(std::string(version), head) +
         std::string("\x01\x02\xff trailing code", 17);
}

FakeGameFolder::FakeGameFolder() {
  std::random_device entropy;
  root_ = std::filesystem::temp_directory_path() /
          ("dashwatch-plugininstall-" + std::to_string(entropy()));
  std::filesystem::create_directories(root_ / "game" / "bin" / "linux_x64");
  std::filesystem::create_directories(root_ / "carried");
  WriteTestFile(CarriedPlugin(), FakePluginBytes(kCarriedVersion));
}

FakeGameFolder::~FakeGameFolder() {
  std::error_code ignored;
  // A test may leave the folder read-only, which would stop remove_all from emptying it.
  std::filesystem::permissions(PluginsFolder(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path FakeGameFolder::PluginsFolder() const {
  return root_ / "game" / "bin" / "linux_x64" / "plugins";
}

std::filesystem::path FakeGameFolder::InstalledPlugin() const {
  return PluginsFolder() / kPluginName;
}

std::filesystem::path FakeGameFolder::CarriedPlugin() const {
  return root_ / "carried" / kPluginName;
}

std::string FakeGameFolder::NamesInPlugins() const {
  // The set sorts the names, so the result does not depend on directory order.
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(PluginsFolder(), error)) {
    names.insert(entry.path().filename().string());
  }
  std::string joined;
  for (const std::string& name : names) {
    joined += (joined.empty() ? "" : " ") + name;
  }
  return joined;
}

}  // namespace dashwatch::plugininstall::test
