// The C++ runtime linked into the library keeps a reserve for exceptions thrown when memory
// runs out (about 70 KB), taken when the library loads and never given back by the runtime
// itself. The game may load and unload the plugin many times in one run, so the library hands
// it back when it is unloaded, when none of its code runs any more.

namespace __gnu_cxx {
void __freeres();  // libstdc++'s own release of that reserve
}  // namespace __gnu_cxx

namespace {

struct ReleaseRuntimeReserve {
  ~ReleaseRuntimeReserve() { __gnu_cxx::__freeres(); }
};
const ReleaseRuntimeReserve release;

}  // namespace
