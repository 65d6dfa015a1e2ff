#pragma once

#include <libspeechd.h>

#include <chrono>

namespace dashwatch::speech {

struct SpeechdOpening {
  enum class Outcome { Open, NotReached, NoAnswer };
  Outcome outcome = Outcome::NotReached;
  SPDConnection* connection = nullptr;  // when open; the caller closes it
  bool late = false;                    // made by an open given up on earlier
  int socket = -1;  // when open: our own number for its socket (SocketTimeLimit::HoldNumber),
                    // taken as soon as it was made; the caller releases it
};

// Opens a threaded connection to speech-dispatcher as a user's settings say (SPEECHD_ADDRESS,
// starting the service where it is installed), waiting at most `limit`: libspeechd's open
// has no time limit, and a service that accepts and never answers holds it for ever. An open
// given up on goes on by itself on its own thread; the next call takes its connection once
// it is made, and none starts another while it runs, so at most one thread is ever stuck.
SpeechdOpening OpenSpeechDispatcher(std::chrono::steady_clock::duration limit);

}  // namespace dashwatch::speech
