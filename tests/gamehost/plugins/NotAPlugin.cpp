// A shared library without the telemetry exports.
#if defined(_WIN32)
extern "C" __declspec(dllexport) int dashwatch_test_not_a_plugin() {
  return 1;
}
#else
extern "C" __attribute__((visibility("default"))) int dashwatch_test_not_a_plugin() {
  return 1;
}
#endif
