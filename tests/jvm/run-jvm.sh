#!/usr/bin/env bash
# Runs one scenario of the JVM driver under -Xcheck:jni and fails on any JNI warning or fatal error.
# run-jvm.sh JAVA CLASSPATH LIBRARY SCENARIO WRITABLE_DIR
set -uo pipefail
java="$1" classpath="$2" library="$3" scenario="$4" writable="$5"
[ "$scenario" = video-ad-read ] || rm -rf "$writable"
mkdir -p "$writable"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
ZUMIKO_WRITABLE_DIR="$writable" "$java" -Xcheck:jni -Xss4m -cp "$classpath" \
  com.quobrin.zumiko.test.Driver "$scenario" "$library" >"$out" 2>&1
status=$?
cat "$out"
if grep -qE "WARNING in native method|FATAL ERROR in native method|JNI local refs: .* exceeds" "$out"; then
  echo "run-jvm: a JNI check failed"
  exit 1
fi
if [ $status -ne 0 ]; then
  echo "run-jvm: the driver exited with $status"
  exit 1
fi
grep -q "^DRIVER PASSED $scenario\$" "$out" || { echo "run-jvm: the driver did not finish"; exit 1; }
