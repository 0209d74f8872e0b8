#!/usr/bin/env bash
# The private server script on the faults that made test runs fail: a port
# someone else holds, a first start that fails, a stale pid file.
#   quorlix_db_script_test.sh <quorlix-db.sh> <port file of a running server> <scratch folder>
set -euo pipefail
script=$1
taken=$(cat "$2")
work=$3
rm -rf "$work"
mkdir -p "$work"
other=
cleanup() {
  bash "$script" stop "$work/db" >/dev/null 2>&1 || true
  [ -n "$other" ] && kill "$other" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $1" >&2; exit 1; }

# A first start on a taken port fails and leaves no half-made data folder,
# which would otherwise start later without its root password.
if bash "$script" start "$work/db" "$taken" "$work/pw" >"$work/out" 2>&1; then
  fail "started on taken port $taken"
fi
[ ! -d "$work/db/db" ] || fail "a failed first start left its data folder"

# Allowed to move on, it takes a free port, names it in the port file, and
# root logs in over TCP with the password of the password file.
QUORLIX_DB_PORT_TRIES=5 bash "$script" start "$work/db" "$taken" "$work/pw" >"$work/out" 2>&1 \
  || { cat "$work/out" >&2; fail "did not move on from taken port $taken"; }
port=$(cat "$work/db/port")
[ "$port" != "$taken" ] || fail "port file names the taken port"
[ "$(stat -c %a "$work/pw")" = 600 ] || fail "password file is not 0600"
got=$(MYSQL_PWD=$(cat "$work/pw") mariadb --no-defaults -h127.0.0.1 -P"$port" -uroot -N -e "SELECT 7")
[ "$got" = 7 ] || fail "root cannot log in on port $port"
bash "$script" stop "$work/db" >/dev/null

# A pid file left behind may name another process by now: stop leaves it alone.
sleep 300 &
other=$!
echo "$other" > "$work/db/mysqld.pid"
bash "$script" stop "$work/db" >/dev/null
kill -0 "$other" 2>/dev/null || fail "stop killed a process that is no server"
echo "ok"
