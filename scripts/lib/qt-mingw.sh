# Qt for 64-bit Windows, cross-compiled with MinGW-w64 from Debian's qt6-base source, which matches
# the host's Qt tools (QT_HOST_PATH). Sourced by scripts that build the Windows editor; needs setup.sh.
#
# The build lands in a cache outside the clone, one folder per Qt version, compiler and options, so
# a clone reuses it and a change of any of them builds a new one.

TAVRIN_QT_MINGW_CACHE="${TAVRIN_QT_MINGW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrin/qt-mingw}"

# Only what the editor and its tests use: Core, Gui, Widgets, Test, the Windows and offscreen
# platform plugins, with Qt's bundled libraries. Debian's source leaves out the bundled tablet
# header (tabletevent), and without OpenGL dynamicgl must go too. Qt 6.4 builds its DirectWrite 3
# font database only with Direct2D, which the Windows plugin does not check: without Direct2D it
# goes, and the plugin draws with its default GDI font database.
TAVRIN_QT_MINGW_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_directwrite3=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
)

TAVRIN_QT_MINGW_TRIPLET=x86_64-w64-mingw32

tavrin_host_qt_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev
}

# tavrin_qt_mingw_prefix: the cache folder for this host Qt, this compiler and these options.
tavrin_qt_mingw_prefix() {
  local version key
  version=$(tavrin_host_qt_version) || return 1
  key=$( { echo "$version"; "$TAVRIN_QT_MINGW_TRIPLET-g++-posix" --version | head -1; \
           printf '%s\n' "${TAVRIN_QT_MINGW_OPTIONS[@]}"; } | sha256sum | cut -c1-16)
  echo "$TAVRIN_QT_MINGW_CACHE/qt-${version%%+*}-$key"
}

# tavrin_private_apt WORK: an apt state of its own under WORK/apt for the source packages of this
# machine's Debian suite, so the machine's apt configuration stays as it is; sets TAVRIN_APT_OPTIONS
# for apt-get and reads the package lists. WORK/src is made for the sources.
tavrin_private_apt() {
  local apt=$1/apt suite
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$1/src" || return 1
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "deb-src http://deb.debian.org/debian $suite main" > "$apt/sources.list"
  TAVRIN_APT_OPTIONS=(
    -o "Dir::Etc::SourceList=$apt/sources.list"
    -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache"
    -o Debug::NoLocking=1
    -o APT::Sandbox::User=root
  )
  apt-get "${TAVRIN_APT_OPTIONS[@]}" -q update
}

# tavrin_fetch_qt_source WORK: unpacks the host Qt's source package into WORK/src.
tavrin_fetch_qt_source() {
  local work=$1 version
  version=$(tavrin_host_qt_version) || return 1
  tavrin_private_apt "$work" || return 1
  (cd "$work/src" && apt-get "${TAVRIN_APT_OPTIONS[@]}" -q source "qt6-base=$version") || return 1
}

# tavrin_qt_mingw_build WORK PREFIX: configures, builds and installs Qt; PREFIX appears only when the
# install is complete.
tavrin_qt_mingw_build() {
  local work=$1 prefix=$2 source
  source=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  if [ -z "$source" ]; then
    tavrin_fetch_qt_source "$work" || return 1
    source=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  fi
  [ -n "$source" ] || { echo "qt6-base source not found in $work/src" >&2; return 1; }
  local triplet=$TAVRIN_QT_MINGW_TRIPLET
  # No compiler cache: the installed Qt is the cache, and a build that stopped goes on from the work
  # folder, which stays until the install is complete.
  cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_SYSTEM_NAME=Windows \
    -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
    -DCMAKE_C_COMPILER="$triplet-gcc-posix" \
    -DCMAKE_CXX_COMPILER="$triplet-g++-posix" \
    -DCMAKE_RC_COMPILER="$triplet-windres" \
    -DCMAKE_FIND_ROOT_PATH="/usr/$triplet" \
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER \
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY \
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
    -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix.partial" \
    "${TAVRIN_QT_MINGW_OPTIONS[@]}" || return 1
  cmake --build "$work/build" || return 1
  rm -rf "$prefix.partial"
  cmake --install "$work/build" || return 1
  mv "$prefix.partial" "$prefix" || return 1
}

# tavrin_qt_mingw: prints the prefix of Qt for MinGW-w64, building it first when it is not cached.
# Builds of two clones take turns on the cache's lock file.
tavrin_qt_mingw() {
  local prefix
  prefix=$(tavrin_qt_mingw_prefix) || return 1
  mkdir -p "$TAVRIN_QT_MINGW_CACHE" || return 1
  (
    flock 9 || exit 1
    if [ ! -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
      echo "Building Qt for MinGW-w64 into $prefix (about 30 to 40 minutes on 2 cores)"
      tavrin_timed "qt for mingw-w64" tavrin_qt_mingw_build "$prefix.work" "$prefix" || exit 1
      rm -rf "$prefix.work"
      echo "Qt for MinGW-w64: $(du -sh "$prefix" | cut -f1) in $prefix"
    fi
  ) 9>"$prefix.lock" >&2 || return 1
  echo "$prefix"
}
