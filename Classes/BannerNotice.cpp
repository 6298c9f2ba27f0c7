/*
 * Parses the notice's number and hands it over as a banner request.
 */
#include "BannerNotice.h"

#include <climits>
#include <cstdint>

#include "GameGlobals.h"
#include "stage/base/Log.h"

namespace zumiko {

int leadingInteger(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::int64_t magnitude = 0;
  // The negative limit is 2147483648, one more than the positive one, so INT_MIN itself can be
  // reached.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Clamping after each digit keeps the next product far inside 64 bits, however long the text
    // is.
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude >= limit) {
      magnitude = limit;  // saturate; later digits change nothing
    }
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

void receiveBannerNotice(const char* text) {
  const int v = leadingInteger(text);
  // v - 1 in 64 bits: INT_MIN - 1 does not fit an int.
  storeBannerRequest(static_cast<float>(static_cast<std::int64_t>(v) - 1));
  stage::log("%d View Scale", v);
}

}  // namespace zumiko
