#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Widget tests run with
# QT_QPA_PLATFORM=offscreen (set per test); the whole run is inside xvfb-run so
# that tests needing a real display have one.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR="${VELTRANE_BUILD_DIR:-build}"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
