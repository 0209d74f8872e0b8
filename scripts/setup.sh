#!/usr/bin/env bash
# Brings qtQuorlix up on a fresh Debian 12 machine (run as root).
#   scripts/setup.sh run    install, build, start a private MariaDB unless
#                           QUORLIX_DB_HOST names a server, and start the program
#   scripts/setup.sh test   install, build and run every test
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
  mariadb-server mariadb-client
  firebird3.0-server-core firebird-dev libfbclient2 libqt6sql6-ibase
  tango-icon-theme fonts-dejavu-core xvfb xauth
)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  # The distribution's server must not hold the loopback ports or the socket we use.
  if command -v systemctl >/dev/null 2>&1; then systemctl disable --now mariadb >/dev/null 2>&1 || true; fi
}

build_all() {
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j "$(nproc)"
}

case "$mode" in
run)
  install_packages
  build_all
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
