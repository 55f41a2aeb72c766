#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor (arguments are passed on).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec "${VELTRANE_BUILD_DIR:-build}/veltrane" "$@"
