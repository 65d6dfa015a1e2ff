// The end of a head found in bytes that arrive piece by piece; the Date of an answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/HttpRequest.h"
#include "server/HttpResponse.h"

namespace dashwatch::plugin {
namespace {

HeadScan ScanByteByByte(const std::string& bytes, const ServerLimits& limits) {
  HeadScanner scanner(limits);
  std::string buffered;
  HeadScan scan;
  for (const char c : bytes) {
    buffered += c;
    scan = scanner.Scan(buffered);
    if (scan.length != 0 || scan.errorStatus != 0) break;
  }
  return scan;
}

TEST(HeadScanner, FindsTheSameEndByteByByteAsAtOnce) {
  const ServerLimits limits;
  for (const std::string& head : std::vector<std::string>{
           "GET / HTTP/1.1\r\nHost: a\r\n\r\n",
           "\r\n\nGET / HTTP/1.1\nHost: a\n\n",
           "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\n",
       }) {
    HeadScanner atOnce(limits);
    const HeadScan whole = atOnce.Scan(head + "body");
    EXPECT_EQ(whole.length, head.size()) << head;
    const HeadScan pieces = ScanByteByByte(head + "body", limits);
    EXPECT_EQ(pieces.length, head.size()) << head;
  }
}

TEST(HeadScanner, RefusesABadRequestLineBeforeTheHeadEnds) {
  const ServerLimits limits;
  EXPECT_EQ(ScanByteByByte("NOT A REQUEST\r\nHost: a\r\n", limits).errorStatus, 400);
  EXPECT_EQ(ScanByteByByte("GET / HTTP/3.0\r\n", limits).errorStatus, 505);
  EXPECT_EQ(
      ScanByteByByte("GET /" + std::string(limits.maxRequestLine + 2, 'a'), limits).errorStatus,
      414);
}

TEST(HeadScanner, StartsAfreshForTheNextRequest) {
  const ServerLimits limits;
  HeadScanner scanner(limits);
  const std::string first = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
  EXPECT_EQ(scanner.Scan(first).length, first.size());
  scanner.Restart();
  const std::string second = "GET /x HTTP/1.1\r\n\r\n";
  EXPECT_EQ(scanner.Scan(second).length, second.size());
}

TEST(HttpDate, IsTheFixedDateOfTheStandard) {
  using namespace std::chrono;
  // RFC 9110's own example, and a leap day.
  EXPECT_EQ(HttpDate(sys_days(1994y / November / 6) + 8h + 49min + 37s),
            "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(HttpDate(sys_days(2028y / February / 29) + 23h + 59min + 59s + 999ms),
            "Tue, 29 Feb 2028 23:59:59 GMT");
}

}  // namespace
}  // namespace dashwatch::plugin
