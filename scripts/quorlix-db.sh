#!/usr/bin/env bash
# A private MariaDB server for running and testing qtQuorlix: its own data
# folder, loopback TCP and a socket, password authentication for root.
#
#   quorlix-db.sh start <datadir> <port> <password-file>
#   quorlix-db.sh stop  <datadir>
#
# The password file is created (mode 0600, random password) when missing.
# The port the server listens on is written to <datadir>/port. With
# QUORLIX_DB_PORT_TRIES=n (default 1) a port already taken by something else
# makes the server try the next ones, up to n ports in all.
#
# Every account has a password: a new data folder gets its root passwords
# while the server listens on its socket only, and accounts without one
# (root@<hostname>, anonymous ones) are dropped, before TCP is opened.
# LOAD DATA LOCAL is off unless QUORLIX_DB_LOCAL_INFILE=1 (the benchmark).
set -euo pipefail
# mariadbd lives in /usr/sbin, which an ordinary user's PATH lacks on Debian.
PATH=$PATH:/usr/sbin:/sbin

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

# A pid file left by a server that did not stop cleanly (a reboot, a kill) may
# name another process by now: only a live mariadbd counts.
running() {
  [ -f "$pidfile" ] || return 1
  local p
  p=$(cat "$pidfile")
  [ -n "$p" ] && [ "$(cat "/proc/$p/comm" 2>/dev/null)" = mariadbd ]
}

# Asks a server process to end, waits up to a minute, then kills it.
stop_pid() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 1 120); do kill -0 "$1" 2>/dev/null || break; sleep 0.5; done
  kill -9 "$1" 2>/dev/null || true
}

# The server runs as the invoking user; mariadbd insists on --user only as root.
user_opt=()
[ "$(id -u)" -eq 0 ] && user_opt=(--user=root)

# Accounts that log in without a password: unlocked, no stored credential.
# Prints a DROP USER statement for each.
passwordless_sql="SELECT CONCAT('DROP USER ', QUOTE(User), '@', QUOTE(Host), ';') FROM mysql.global_priv
 WHERE IFNULL(JSON_VALUE(Priv, '\$.authentication_string'), '') = ''
   AND IFNULL(JSON_VALUE(Priv, '\$.account_locked'), '0') NOT IN ('1', 'true')
   AND IFNULL(JSON_VALUE(Priv, '\$.is_role'), '0') NOT IN ('1', 'true')"

# Drops every account without a password; the client options say how to log in.
drop_passwordless() {
  local drops
  drops=$(mariadb --no-defaults "$@" -N -B -r -e "$passwordless_sql") || return 1
  [ -z "$drops" ] || mariadb --no-defaults "$@" <<<"$drops"
}

# Starts mariadbd with the common options and `$@` (how it listens) and waits
# until it answers on its socket: up=1 then, pid names the process.
launch() {
  logsize=$(stat -c %s "$datadir/error.log" 2>/dev/null || echo 0)
  mariadbd --no-defaults --datadir="$datadir/db" --tmpdir="$tmpdir" --socket="$sock" \
    --skip-name-resolve --pid-file="$pidfile" --log-error="$datadir/error.log" "${user_opt[@]}" \
    --local-infile="$infile" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    --innodb-buffer-pool-size=256M --innodb-flush-log-at-trx-commit=2 \
    --max-connections=500 --skip-log-bin "$@" >/dev/null 2>&1 &
  pid=$!
  up=0
  for _ in $(seq 1 240); do
    if mariadb-admin --no-defaults --socket="$sock" ping >/dev/null 2>&1; then up=1; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
}

case "$cmd" in
start)
  port=${3:?port}
  pwfile=${4:?password file}
  infile=0
  [ "${QUORLIX_DB_LOCAL_INFILE:-0}" = 1 ] && infile=1
  if [ ! -s "$pwfile" ]; then
    (umask 077; head -c 24 /dev/urandom | base64 | tr -d '/+=\n' | cut -c1-24 > "$pwfile")
  fi
  chmod 600 "$pwfile"
  pw=$(cat "$pwfile")
  if running; then
    # A server started before port files existed listens on the port asked for.
    [ -s "$datadir/port" ] || echo "$port" > "$datadir/port"
    echo "MariaDB already running (pid $(cat "$pidfile"))"
    now=$(MYSQL_PWD=$pw mariadb --no-defaults --socket="$sock" -uroot -N -B -e "SELECT @@local_infile" 2>/dev/null || true)
    if [ -n "$now" ] && [ "$now" != "$infile" ]; then
      echo "Note: it runs with local_infile=$now; stop it first to start it with local_infile=$infile" >&2
    fi
    exit 0
  fi
  fresh=0
  if [ ! -d "$datadir/db/mysql" ]; then
    mkdir -p "$datadir/db" "$tmpdir"
    mariadb-install-db --no-defaults --datadir="$datadir/db" "${user_opt[@]}" \
      --tmpdir="$tmpdir" \
      --auth-root-authentication-method=normal --skip-test-db --skip-name-resolve \
      > "$datadir/install.log" 2>&1 || { cat "$datadir/install.log" >&2; rm -rf "$datadir/db"; exit 1; }
    fresh=1
  fi
  # A fresh data folder whose root password could not be set is removed, so
  # that the next start bootstraps it again instead of running without it.
  fail() {
    echo "$1" >&2
    [ -f "$datadir/error.log" ] && tail -c "+$((logsize + 1))" "$datadir/error.log" | tail -20 >&2
    if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then stop_pid "$pid"; fi
    [ "$fresh" = 1 ] && rm -rf "$datadir/db"
    exit 1
  }
  mkdir -p "$tmpdir"
  rm -f "$datadir/port"
  if [ "$fresh" = 1 ]; then
    # The new server's accounts have no password yet: set them while it
    # listens on its socket alone, then start it again on TCP.
    launch --skip-networking
    [ "$up" = 1 ] || fail "MariaDB did not start:"
    esc=${pw//\'/\'\'}
    mariadb --no-defaults --socket="$sock" -uroot <<SQL || fail "Could not set the root password of the new server"
ALTER USER 'root'@'localhost' IDENTIFIED BY '$esc';
CREATE USER IF NOT EXISTS 'root'@'127.0.0.1' IDENTIFIED BY '$esc';
ALTER USER 'root'@'127.0.0.1' IDENTIFIED BY '$esc';
GRANT ALL PRIVILEGES ON *.* TO 'root'@'127.0.0.1' WITH GRANT OPTION;
CREATE USER IF NOT EXISTS 'root'@'::1' IDENTIFIED BY '$esc';
ALTER USER 'root'@'::1' IDENTIFIED BY '$esc';
GRANT ALL PRIVILEGES ON *.* TO 'root'@'::1' WITH GRANT OPTION;
SQL
    # root@<hostname> and anonymous accounts, whatever the bootstrap made.
    MYSQL_PWD=$pw drop_passwordless --socket="$sock" -uroot \
      || fail "Could not drop the accounts without a password"
    stop_pid "$pid"
    pid=
  fi
  tries=${QUORLIX_DB_PORT_TRIES:-1}
  for try in $(seq 1 "$tries"); do
    launch --port="$port" --bind-address=127.0.0.1
    [ "$up" = 1 ] && break
    # Only a port in use is worth another try; any other fault is reported.
    kill -0 "$pid" 2>/dev/null && fail "MariaDB did not answer:"
    tail -c "+$((logsize + 1))" "$datadir/error.log" 2>/dev/null | grep -q "Bind on TCP/IP port" \
      || fail "MariaDB did not start:"
    [ "$try" -lt "$tries" ] || fail "MariaDB did not start: port $port is taken"
    echo "Port $port is taken; trying $((port + 1))"
    port=$((port + 1))
  done
  [ "$up" = 1 ] || fail "MariaDB did not start"
  # Data folders made before the bootstrap dropped them may still hold such accounts.
  if [ "$fresh" = 0 ]; then
    MYSQL_PWD=$pw drop_passwordless --socket="$sock" -uroot >/dev/null 2>&1 \
      || echo "Warning: root could not log in with the password in $pwfile" >&2
  fi
  echo "$port" > "$datadir/port"
  echo "MariaDB running on 127.0.0.1:$port (socket $sock)"
  ;;
stop)
  if running; then stop_pid "$(cat "$pidfile")"; fi
  echo "MariaDB stopped"
  ;;
*)
  echo "unknown command: $cmd" >&2; exit 2 ;;
esac
