#!/usr/bin/env bash
# Installs what is missing, builds, and starts Fennick. Usage: ./run.sh [image]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/deps.sh"
"$here/build.sh"
args=()
for a in "$@"; do
  # Images named relative to the caller's folder stay valid after the cd above.
  if [ -e "$a" ]; then args+=("$(realpath "$a")"); else args+=("$a"); fi
done
exec "$here/build/app/fennick" "${args[@]}"
