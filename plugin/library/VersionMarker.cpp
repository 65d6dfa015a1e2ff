// The plugin's version as plain bytes in the library's file, so that Dashwatch's installer can
// tell which version a game's plugins folder holds without loading the library. The text ends
// at its null byte; "used" keeps it although no code reads it. Not const: the debug
// information would then hold a second copy of a constant's bytes.
namespace {

[[gnu::used]] char versionMarker[] = "DASHWATCH-TELEMETRY-PLUGIN-VERSION:" DASHWATCH_PLUGIN_VERSION;

}  // namespace
