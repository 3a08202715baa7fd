#!/usr/bin/env bash
# Sets up, builds the game and its data, and starts it in a window.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
exec "$here/build/kalivera" "$@"
