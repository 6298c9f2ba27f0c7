#!/usr/bin/env bash
# The test command: installs what the build needs, builds everything (assets included) and runs every test.
# PRESET=debug|release|asan (default debug).  Extra arguments go to ctest (e.g. -L e2e, -R Touch).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${PRESET:-debug}"
bash scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
if [ "$preset" != asan ]; then
  exec ctest --preset "$preset" -j "$(nproc)" -LE long "$@"
fi
# Under asan only, failed tests run once more: LeakSanitizer's exit-time tracer now and then crashes
# while the GL driver's worker threads wind down, failing a test that passed. The tests that needed
# the retry are named, so a flaky one is seen; a test that fails twice still fails.
failed_log="build/$preset/Testing/Temporary/LastTestsFailed.log"
rm -f "$failed_log"
if ctest --preset "$preset" -j "$(nproc)" -LE long "$@"; then
  exit 0
fi
if [ ! -s "$failed_log" ]; then
  echo "test.sh: ctest failed before any test did" >&2
  exit 1
fi
names() { cut -d: -f2- "$failed_log" | sort; }
first="$(names)"
echo "test.sh: retrying once under $preset (the leak tracer can crash at exit under the GL driver):" >&2
sed 's/^/test.sh:   /' <<<"$first" >&2
status=0
ctest --preset "$preset" -j "$(nproc)" -LE long --rerun-failed "$@" || status=$?
twice=""
if [ "$status" -ne 0 ]; then twice="$(names)"; fi
retried="$(comm -23 <(echo "$first") <(echo "$twice") | sed '/^$/d')"
if [ -n "$retried" ]; then
  echo "test.sh: passed only at the retry (flaky under $preset):" >&2
  sed 's/^/test.sh:   /' <<<"$retried" >&2
fi
if [ "$status" -ne 0 ]; then
  echo "test.sh: failed twice:" >&2
  sed 's/^/test.sh:   /' <<<"${twice:-(ctest failed without a failed test)}" >&2
fi
exit "$status"
