# Qt for 64-bit Windows, built from Debian's qt6-base source with the MinGW-w64 POSIX compilers
# and this machine's Qt tools. Sourced by scripts/build-windows after setup.sh.
#
# The build is kept outside the clone, in a folder named after the Qt version, the compiler and the
# options: a later run with the same three reuses it, any change builds it again.

TAVRIN_QT_MINGW_CACHE="${TAVRIN_QT_MINGW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrin/qt-mingw}"

# Only what the editor and its tests use: Core, Gui, Widgets, Test, and the Windows and offscreen
# platform plugins, with Qt's own copies of the libraries it needs.
TAVRIN_QT_MINGW_OPTIONS=(
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_direct2d=OFF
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

TAVRIN_QT_MINGW_PACKAGES=(xz-utils dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools)

# The source package's version, which the host's Qt tools must match.
tavrin_qt_host_version() {
  dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# The cache folder of the current Qt version, compiler and options.
tavrin_qt_mingw_prefix() {
  local key
  key=$( {
    tavrin_qt_host_version
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    printf '%s\n' "${TAVRIN_QT_MINGW_OPTIONS[@]}"
  } | sha256sum | cut -c1-16)
  echo "$TAVRIN_QT_MINGW_CACHE/qt-$(tavrin_qt_host_version | cut -d+ -f1)-$key"
}

# Fetches qt6-base's source through apt into $1, leaving the machine's apt configuration and state
# untouched (a source list and package lists of its own).
tavrin_fetch_qt_source() {
  local work=$1
  local apt_dir="$work/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $(. /etc/os-release && echo "$VERSION_CODENAME") main" \
    >"$apt_dir/sources.list"
  local apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=root"
  )
  apt-get -q "${apt_options[@]}" update
  (cd "$work" && apt-get -q "${apt_options[@]}" source --download-only "qt6-base=$(tavrin_qt_host_version)")
  local orig
  orig=$(ls "$work"/qt6-base_*.orig.tar.xz)
  mkdir -p "$work/src"
  tar -xJf "$orig" -C "$work/src" --strip-components=1
}

# Builds and installs Qt for MinGW-w64 into its cache folder unless it is there; prints the folder.
tavrin_qt_mingw() {
  tavrin_install_missing "${TAVRIN_QT_MINGW_PACKAGES[@]}" >&2
  local prefix
  prefix=$(tavrin_qt_mingw_prefix)
  if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "$prefix"
    return 0
  fi
  local work
  work=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-qt-mingw.XXXXXX")
  {
    echo "== Qt for MinGW-w64 into $prefix"
    tavrin_fetch_qt_source "$work"
    cmake -S "$work/src" -B "$work/build" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_SYSTEM_NAME=Windows \
      -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
      -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix \
      -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix \
      -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
      -DCMAKE_C_COMPILER_LAUNCHER=ccache \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
      -DQT_HOST_PATH=/usr \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DCMAKE_INSTALL_PREFIX="$prefix.partial" \
      "${TAVRIN_QT_MINGW_OPTIONS[@]}"
    cmake --build "$work/build"
    rm -rf "$prefix.partial"
    cmake --install "$work/build"
    mv "$prefix.partial" "$prefix"
  } >&2
  local status=$?
  rm -rf "$work"
  [ $status -eq 0 ] && echo "$prefix"
  return $status
}
