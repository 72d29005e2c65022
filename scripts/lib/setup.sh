# Shared set-up for scripts/run and scripts/test: packages, configure, build.
set -euo pipefail

TAVRIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Debian packages the project needs beyond compilers, CMake, GoogleTest and Google Benchmark.
TAVRIN_PACKAGES=(
  pkg-config
  ninja-build
  zlib1g-dev
  libpng-dev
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
  lld
  ccache
)

# The compiler cache lives outside the clone (ccache's default folder), so a later clone, CI after a
# developer's build, and the next CI all reuse it. Paths inside the clone are taken relative to it,
# so clones in other folders hit the same entries.
export CCACHE_BASEDIR="$TAVRIN_ROOT"
export CCACHE_NOHASHDIR=true
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"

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

# tavrin_timed NAME command...: runs the command and prints how long it took.
tavrin_timed() {
  local name=$1
  shift
  local start=$SECONDS
  local status=0
  "$@" || status=$?
  echo "time: $name $((SECONDS - start)) s (exit $status)"
  return $status
}

# tavrin_build PRESET [targets...]; with TAVRIN_BUILD_LOCK set, the build holds that lock file
# (flock), so builds of a shared machine take turns. Prints how long it took.
tavrin_build() {
  tavrin_timed "build $1" tavrin_build_untimed "$@"
}

tavrin_build_untimed() {
  local preset=$1
  shift
  cd "$TAVRIN_ROOT"
  local lock=()
  if [ -n "${TAVRIN_BUILD_LOCK:-}" ]; then
    lock=(flock "$TAVRIN_BUILD_LOCK")
  fi
  "${lock[@]}" cmake --preset "$preset" -G Ninja >/dev/null || return 1
  if [ $# -gt 0 ]; then
    "${lock[@]}" cmake --build --preset "$preset" --target "$@"
  else
    "${lock[@]}" cmake --build --preset "$preset"
  fi
}
