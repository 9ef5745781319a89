#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it. Fix with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "format-check: not a git checkout, skipped"
  exit 0
fi
out=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -n 64 -P 8 clang-format --dry-run 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: warning' | cut -d: -f1 | sort -u || true)
if [ -n "$out" ]; then
  echo "format-check: files not formatted with .clang-format:"
  echo "$out" | sed 's/^/  /'
  echo "fix: clang-format -i <file>"
  exit 1
fi
echo "format-check: all C++ files formatted"
