#!/usr/bin/env bash
# Runs a test executable's cases that only mean something without root (file
# permissions do not stop root). As root it drops to the unprivileged "nobody"
# user; when that user cannot reach the executable, the run counts as skipped.
set -u
exe="$1"; filter="$2"
if [ "$(id -u)" -ne 0 ]; then
  exec "$exe" --gtest_filter="$filter"
fi
drop=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp TMPDIR=/tmp)
if ! "${drop[@]}" test -x "$exe"; then
  echo "skipped: the unprivileged user cannot reach $exe"
  exit 77
fi
exec "${drop[@]}" "$exe" --gtest_filter="$filter"
