# Shared set-up for scripts/run and scripts/test: packages, configure, build.
set -euo pipefail

TAVRIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Debian packages the project needs beyond compilers, CMake, GoogleTest and Google Benchmark.
TAVRIN_PACKAGES=(
  pkg-config
  ninja-build
  zlib1g-dev
  libcli11-dev
  nlohmann-json3-dev
  qt6-base-dev
  qt6-tools-dev
  qt6-tools-dev-tools
  qt6-l10n-tools
  qt6-translations-l10n
  libgl-dev
  fonts-noto-cjk
  xvfb
  xauth
  clang
  libclang-rt-14-dev
  llvm
)

tavrin_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

tavrin_install_dependencies() {
  tavrin_install_missing "${TAVRIN_PACKAGES[@]}"
}

# tavrin_build PRESET [targets...]; with TAVRIN_BUILD_LOCK set, the build holds that lock file
# (flock), so builds of a shared machine take turns.
tavrin_build() {
  local preset=$1
  shift
  cd "$TAVRIN_ROOT"
  local lock=()
  if [ -n "${TAVRIN_BUILD_LOCK:-}" ]; then
    lock=(flock "$TAVRIN_BUILD_LOCK")
  fi
  "${lock[@]}" cmake --preset "$preset" -G Ninja >/dev/null
  if [ $# -gt 0 ]; then
    "${lock[@]}" cmake --build --preset "$preset" --target "$@"
  else
    "${lock[@]}" cmake --build --preset "$preset"
  fi
}
