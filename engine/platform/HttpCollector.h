#pragma once
// Where analytics hits go: the collector's "host[:port]" and the property id. Both are settings of the
// build (a loopback address where nothing listens by default, so a hit fails fast and stays on the
// machine), and ZUMIKO_ANALYTICS_HOST / ZUMIKO_ANALYTICS_PROPERTY override them at run time.
#include <string>

namespace stage {

std::string analyticsHost();
std::string analyticsProperty();

}  // namespace stage
