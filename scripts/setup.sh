#!/usr/bin/env bash
# Brings qtQuorlix up on a fresh Debian 12 machine, run as root or as an
# ordinary user with sudo rights.
#   scripts/setup.sh run    install, build the program, start a private MariaDB unless
#                           QUORLIX_DB_HOST names a server, and start the program
#   scripts/setup.sh test   install, build and run every test
# Only the package step runs as root (through sudo for an ordinary user); the
# build, the private server and the program run as the invoking user.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-run}
build=${QUORLIX_BUILD_DIR:-$top/build}

packages=(
  cmake ninja-build g++ make git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-mysql qt6-svg-dev libqt6svgwidgets6
  qt6-webengine-dev qt6-webengine-dev-tools qt6-5compat-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-qpa-plugins libgl-dev
  qtkeychain-qt6-dev
  mariadb-server mariadb-client libmariadb-dev
  firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2 libqt6sql6-ibase
  tango-icon-theme fonts-dejavu-core xvfb xauth poppler-utils
  # The C library's locale sources, from which a test makes a decimal-comma locale.
  locales
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "This step needs root: run as root, or install sudo and give $(id -un) sudo rights." >&2
    return 1
  fi
}

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  # The distribution's server must not hold the loopback ports or the socket we use.
  if command -v systemctl >/dev/null 2>&1 \
     && { systemctl is-enabled --quiet mariadb 2>/dev/null || systemctl is-active --quiet mariadb 2>/dev/null; }; then
    as_root systemctl disable --now mariadb >/dev/null 2>&1 || true
  fi
}

# With a target name, only that target and what it needs (the program, its
# data and translations); without one, everything including tests and benchmarks.
build_all() {
  # A build folder left by another account (say, an earlier run as root)
  # cannot be written to; say so rather than fail half-way.
  if [ -e "$build" ] && { [ ! -w "$build" ] || [ -n "$(find "$build" -maxdepth 2 ! -user "$(id -u)" -print -quit)" ]; }; then
    echo "The build folder $build belongs to another user; remove it or set QUORLIX_BUILD_DIR." >&2
    exit 1
  fi
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
  if [ $# -gt 0 ]; then
    cmake --build "$build" -j "$(nproc)" --target "$@"
  else
    cmake --build "$build" -j "$(nproc)"
  fi
}

case "$mode" in
run)
  install_packages
  build_all qtQuorlix
  if [ -z "${QUORLIX_DB_HOST:-}" ]; then
    state=${XDG_DATA_HOME:-$HOME/.local/share}/qtQuorlix
    port=${QUORLIX_DB_PORT:-3307}
    mkdir -p "$state"
    "$top/scripts/quorlix-db.sh" start "$state/mariadb" "$port" "$state/mariadb-root-password"
    conf=${XDG_CONFIG_HOME:-$HOME/.config}/Dorvanek/qtQuorlix-2.conf
    if [ ! -f "$conf" ]; then
      mkdir -p "$(dirname "$conf")"
      printf '[General]\nhost=127.0.0.1\nport=%s\nusername=root\n' "$port" > "$conf"
    fi
    echo "Private MariaDB: user root, password in $state/mariadb-root-password"
  fi
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting the program under Xvfb"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/qtQuorlix"
  fi
  exec "$build/bin/qtQuorlix"
  ;;
test)
  install_packages
  build_all
  cd "$build"
  ctest --output-on-failure -j "$(nproc)" --timeout 900
  ;;
*)
  echo "usage: $0 run|test" >&2; exit 2 ;;
esac
