/*
 * Resolves the collector's address and property id afresh on each call, with no cache; a variable
 * that is set but empty counts as unset.
 */
#include "stage/platform/HttpCollector.h"

#include <cstdlib>

namespace stage {
namespace {

std::string setting(const char* env, const char* fallback) {
  const char* value = std::getenv(env);
  return value && *value ? value : fallback;
}

}  // namespace

std::string analyticsHost() { return setting("ZUMIKO_ANALYTICS_HOST", ZUMIKO_DEFAULT_ANALYTICS_HOST); }
std::string analyticsProperty() { return setting("ZUMIKO_ANALYTICS_PROPERTY", ZUMIKO_DEFAULT_ANALYTICS_PROPERTY); }

}  // namespace stage
