#!/usr/bin/env bash
# A private MariaDB server for running and testing qtQuorlix: its own data
# folder, loopback TCP and a socket, password authentication for root.
#
#   quorlix-db.sh start <datadir> <port> <password-file>
#   quorlix-db.sh stop  <datadir>
#
# The password file is created (mode 0600, random password) when missing.
set -euo pipefail

cmd=${1:-}
datadir=${2:-}
[ -n "$cmd" ] && [ -n "$datadir" ] || { echo "usage: $0 start <datadir> <port> <password-file> | stop <datadir>" >&2; exit 2; }
mkdir -p "$datadir"
datadir=$(cd "$datadir" && pwd)
sock="$datadir/mysqld.sock"
if [ ${#sock} -gt 100 ]; then
  sock="/tmp/quorlix-$(printf '%s' "$datadir" | md5sum | cut -c1-12).sock"
fi
pidfile="$datadir/mysqld.pid"
# Each server keeps its temporary tables to itself: a server starting up
# removes every "#sql" file it finds in its tmpdir, which would break another
# server's bootstrap running at the same moment in a shared /tmp.
tmpdir="$datadir/tmp"

running() { [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; }

case "$cmd" in
start)
  port=${3:?port}
  pwfile=${4:?password file}
  if [ ! -s "$pwfile" ]; then
    (umask 077; head -c 24 /dev/urandom | base64 | tr -d '/+=\n' | cut -c1-24 > "$pwfile")
  fi
  chmod 600 "$pwfile"
  pw=$(cat "$pwfile")
  if running; then
    echo "MariaDB already running (pid $(cat "$pidfile"))"
    exit 0
  fi
  fresh=0
  if [ ! -d "$datadir/db/mysql" ]; then
    mkdir -p "$datadir/db" "$tmpdir"
    mariadb-install-db --no-defaults --datadir="$datadir/db" --user="$(id -un)" \
      --tmpdir="$tmpdir" \
      --auth-root-authentication-method=normal --skip-test-db --skip-name-resolve \
      > "$datadir/install.log" 2>&1 || { cat "$datadir/install.log" >&2; rm -rf "$datadir/db"; exit 1; }
    fresh=1
  fi
  mkdir -p "$tmpdir"
  mariadbd --no-defaults --datadir="$datadir/db" --tmpdir="$tmpdir" --socket="$sock" --port="$port" \
    --bind-address=127.0.0.1 --skip-name-resolve --pid-file="$pidfile" \
    --log-error="$datadir/error.log" --user="$(id -un)" --local-infile=1 \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    --innodb-buffer-pool-size=256M --innodb-flush-log-at-trx-commit=2 \
    --max-connections=500 --skip-log-bin >/dev/null 2>&1 &
  for _ in $(seq 1 120); do
    if mariadb-admin --no-defaults --socket="$sock" ping >/dev/null 2>&1; then break; fi
    sleep 0.5
  done
  mariadb-admin --no-defaults --socket="$sock" ping >/dev/null 2>&1 || { echo "MariaDB did not start:" >&2; tail -20 "$datadir/error.log" >&2; exit 1; }
  if [ "$fresh" = 1 ]; then
    esc=${pw//\'/\'\'}
    mariadb --no-defaults --socket="$sock" -uroot <<SQL
ALTER USER 'root'@'localhost' IDENTIFIED BY '$esc';
CREATE USER IF NOT EXISTS 'root'@'127.0.0.1' IDENTIFIED BY '$esc';
ALTER USER 'root'@'127.0.0.1' IDENTIFIED BY '$esc';
GRANT ALL PRIVILEGES ON *.* TO 'root'@'127.0.0.1' WITH GRANT OPTION;
CREATE USER IF NOT EXISTS 'root'@'::1' IDENTIFIED BY '$esc';
ALTER USER 'root'@'::1' IDENTIFIED BY '$esc';
GRANT ALL PRIVILEGES ON *.* TO 'root'@'::1' WITH GRANT OPTION;
DROP USER IF EXISTS ''@'localhost';
DROP USER IF EXISTS ''@'$(hostname)';
FLUSH PRIVILEGES;
SQL
  fi
  echo "MariaDB running on 127.0.0.1:$port (socket $sock)"
  ;;
stop)
  if running; then
    pid=$(cat "$pidfile")
    kill "$pid"
    for _ in $(seq 1 120); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  echo "MariaDB stopped"
  ;;
*)
  echo "unknown command: $cmd" >&2; exit 2 ;;
esac
