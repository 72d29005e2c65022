# zlib and libpng for 64-bit Windows, cross-compiled with MinGW-w64 from Debian's sources of the
# host's packages, as static libraries for tavrin-cli's map command. Sourced by scripts that build
# for Windows; needs setup.sh and qt-mingw.sh (its triplet).
#
# The build lands in a cache outside the clone, one folder per package versions and compiler, so a
# clone reuses it and a change of any of them builds a new one.

TAVRIN_PNG_MINGW_CACHE="${TAVRIN_PNG_MINGW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrin/png-mingw}"

tavrin_png_source_versions() {
  dpkg-query -W -f='${source:Package}=${source:Version}\n' zlib1g-dev libpng-dev
}

# tavrin_png_mingw_prefix: the cache folder for these sources and this compiler.
tavrin_png_mingw_prefix() {
  local key
  key=$( { tavrin_png_source_versions; "$TAVRIN_QT_MINGW_TRIPLET-gcc-posix" --version | head -1; } \
         | sha256sum | cut -c1-16) || return 1
  echo "$TAVRIN_PNG_MINGW_CACHE/png-$key"
}

# tavrin_fetch_png_sources WORK: unpacks the source packages into WORK/src.
tavrin_fetch_png_sources() {
  local work=$1 package
  tavrin_private_apt "$work" || return 1
  # The host's version when the archive still has it, else the newest revision it has.
  while read -r package; do
    (cd "$work/src" && { apt-get "${TAVRIN_APT_OPTIONS[@]}" -q source "$package" ||
                         apt-get "${TAVRIN_APT_OPTIONS[@]}" -q source "${package%%=*}"; }) || return 1
  done < <(tavrin_png_source_versions)
}

# tavrin_png_mingw_configure SOURCE BUILD PREFIX ARGS...: a configured cross build.
tavrin_png_mingw_configure() {
  local source=$1 build=$2 prefix=$3 triplet=$TAVRIN_QT_MINGW_TRIPLET
  shift 3
  cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_SYSTEM_NAME=Windows \
    -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
    -DCMAKE_C_COMPILER="$triplet-gcc-posix" \
    -DCMAKE_RC_COMPILER="$triplet-windres" \
    -DCMAKE_FIND_ROOT_PATH="$prefix;/usr/$triplet" \
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER \
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY \
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
}

# tavrin_png_mingw_build WORK PREFIX: builds zlib, then libpng over it; PREFIX appears only when
# both are installed.
tavrin_png_mingw_build() {
  local work=$1 prefix=$2 zlib png
  zlib=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'zlib-*' 2>/dev/null | head -1)
  png=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'libpng1.6-*' 2>/dev/null | head -1)
  if [ -z "$zlib" ] || [ -z "$png" ]; then
    tavrin_fetch_png_sources "$work" || return 1
    zlib=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'zlib-*' | head -1)
    png=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'libpng1.6-*' | head -1)
  fi
  [ -n "$zlib" ] && [ -n "$png" ] || { echo "zlib or libpng source not found in $work/src" >&2; return 1; }
  local partial=$prefix.partial
  rm -rf "$partial"
  # Only the static zlib, which libpng and the programs link into themselves (Debian's source has no
  # resource file for the DLL).
  tavrin_png_mingw_configure "$zlib" "$work/zlib" "$partial" || return 1
  cmake --build "$work/zlib" --target zlibstatic || return 1
  mkdir -p "$partial/include" "$partial/lib" || return 1
  cp "$zlib/zlib.h" "$work/zlib/zconf.h" "$partial/include/" || return 1
  cp "$work/zlib/libzlibstatic.a" "$partial/lib/libz.a" || return 1
  tavrin_png_mingw_configure "$png" "$work/png" "$partial" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
    -DZLIB_LIBRARY="$partial/lib/libz.a" -DZLIB_INCLUDE_DIR="$partial/include" || return 1
  cmake --build "$work/png" || return 1
  cmake --install "$work/png" || return 1
  mv "$partial" "$prefix" || return 1
}

# tavrin_png_mingw: prints the prefix of zlib and libpng for MinGW-w64, building them first when they
# are not cached. Builds of two clones take turns on the cache's lock file.
tavrin_png_mingw() {
  local prefix
  prefix=$(tavrin_png_mingw_prefix) || return 1
  mkdir -p "$TAVRIN_PNG_MINGW_CACHE" || return 1
  (
    flock 9 || exit 1
    if [ ! -f "$prefix/include/png.h" ]; then
      echo "Building zlib and libpng for MinGW-w64 into $prefix"
      tavrin_timed "png for mingw-w64" tavrin_png_mingw_build "$prefix.work" "$prefix" || exit 1
      rm -rf "$prefix.work"
    fi
  ) 9>"$prefix.lock" >&2 || return 1
  echo "$prefix"
}
