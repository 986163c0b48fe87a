# Shared by scripts/run and scripts/test: installs the Debian packages that the
# build needs when they are missing, then configures and builds.
# Sourced, not run:  source setup.sh [BUILD_DIR [CMAKE_ARGS...]]
# BUILD_DIR is relative to the top folder (build/ by default); CMAKE_ARGS are
# passed to cmake, which then configures again even where BUILD_DIR exists.
# The caller sets `packages` to the list it needs and may set `targets` to
# build only those. Leaves the shell in the top folder with `build` set to
# BUILD_DIR.

set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
build=${1:-build}
cmake_args=("${@:2}")

missing=()
if command -v dpkg-query >/dev/null 2>&1; then
  for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
  done
fi

if [ ${#missing[@]} -gt 0 ]; then
  if command -v apt-get >/dev/null 2>&1; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
  fi
elif ! command -v apt-get >/dev/null 2>&1; then
  echo "No apt-get here: make sure these are installed: ${packages[*]}" >&2
fi

if [ ! -f "$build/build.ninja" ] || [ ${#cmake_args[@]} -gt 0 ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}"
fi
cmake --build "$build" ${targets:+--target ${targets}}
