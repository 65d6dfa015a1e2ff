#pragma once

namespace dashwatch::platform {

// Writing to a connection whose other end has gone (a speech service that ended, a reader
// that closed its port) ends a POSIX process with SIGPIPE unless the signal is ignored. The
// program never relies on it, and libcurl, Qt and libspeechd expect it ignored: they see the
// failed write instead. Called once at start-up, before any thread is made.
void IgnoreBrokenPipes();

}  // namespace dashwatch::platform
