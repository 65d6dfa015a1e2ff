// A small X11 client for the tests and measurements that drive the real program under a
// virtual display:
//   dashwatch-xtool wait-window NAME TIMEOUT_MS  prints the id of the first viewable window
//                                                 titled exactly NAME, polling every 2 ms
//   dashwatch-xtool close WINDOW_ID              asks the window to close (WM_DELETE_WINDOW),
//                                                 as a window manager's close button does
//   dashwatch-xtool ping WINDOW_ID COUNT GAP_MS [SECONDS]
//                                                 sends COUNT _NET_WM_PING messages (or as
//                                                 many as SECONDS allow), one after the answer
//                                                 to the last plus GAP_MS, as a window manager
//                                                 does to tell whether a window still
//                                                 responds, and prints the round trips:
//                                                 "pings N median_ms M p99_ms P worst_ms W
//                                                 over_16_ms K" (exit status 1 if one went
//                                                 unanswered for 10 s)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string WindowName(Display* display, Window window) {
  const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                         &remaining, &data) == Success &&
      data != nullptr) {
    name.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    return name;
  }
  char* plain = nullptr;
  if (XFetchName(display, window, &plain) != 0 && plain != nullptr) {
    name = plain;
    XFree(plain);
  }
  return name;
}

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

std::optional<Window> FindWindow(Display* display, Window parent, const std::string& name) {
  Window root = 0;
  Window parentOut = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &parentOut, &children, &count) == 0) {
    return std::nullopt;
  }
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    if (WindowName(display, children[i]) == name && Viewable(display, children[i])) {
      found = children[i];
    } else {
      found = FindWindow(display, children[i], name);
    }
  }
  if (children != nullptr) {
    XFree(children);
  }
  return found;
}

int WaitWindow(Display* display, const std::string& name, long timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (const auto window = FindWindow(display, DefaultRootWindow(display), name)) {
      std::printf("%lu\n", *window);
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::fprintf(stderr, "no window titled \"%s\" within %ld ms\n", name.c_str(), timeoutMs);
  return 1;
}

int Close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return 0;
}

using Clock = std::chrono::steady_clock;

// Waits for the window's answer to the ping with this stamp: the window sends the message
// back to the root window, where the answers of every client show up.
bool AwaitPong(Display* display, Atom protocols, Atom ping, long stamp, Clock::time_point until) {
  while (Clock::now() < until) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ClientMessage && event.xclient.message_type == protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == stamp) {
        return true;
      }
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    ::poll(&connection, 1, 10);
  }
  return false;
}

int Ping(Display* display, Window window, long count, long gapMs, long seconds) {
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  std::vector<double> roundTripsMs;
  for (long stamp = 1; stamp <= count && Clock::now() < until; ++stamp) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    const auto sent = Clock::now();
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    if (!AwaitPong(display, protocols, ping, stamp, sent + std::chrono::seconds(10))) {
      std::fprintf(stderr, "ping %ld went unanswered for 10 s\n", stamp);
      return 1;
    }
    roundTripsMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
  }
  std::sort(roundTripsMs.begin(), roundTripsMs.end());
  const auto over16 =
      roundTripsMs.end() - std::upper_bound(roundTripsMs.begin(), roundTripsMs.end(), 16.0);
  std::printf("pings %zu median_ms %.2f p99_ms %.2f worst_ms %.2f over_16_ms %td\n",
              roundTripsMs.size(), roundTripsMs[roundTripsMs.size() / 2],
              roundTripsMs[roundTripsMs.size() * 99 / 100], roundTripsMs.back(), over16);
  return 0;
}

// Windows come and go while the tree is walked (Wine makes and drops many): a request about
// one that is gone fails, and Xlib's default handler would end the program.
int IgnoreGoneWindows(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreGoneWindows);
  int result = 2;
  if (argc == 4 && std::strcmp(argv[1], "wait-window") == 0) {
    result = WaitWindow(display, argv[2], std::strtol(argv[3], nullptr, 10));
  } else if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
    result = Close(display, std::strtoul(argv[2], nullptr, 0));
  } else if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "ping") == 0 &&
             std::atol(argv[3]) > 0) {
    const long seconds = argc == 6 ? std::atol(argv[5]) : 24L * 3600;
    result = Ping(display, std::strtoul(argv[2], nullptr, 0), std::atol(argv[3]),
                  std::atol(argv[4]), seconds);
  } else {
    std::fprintf(
        stderr,
        "usage: %s wait-window NAME TIMEOUT_MS | close WINDOW_ID | ping WINDOW_ID COUNT GAP_MS "
        "[SECONDS]\n",
        argv[0]);
  }
  XCloseDisplay(display);
  return result;
}
