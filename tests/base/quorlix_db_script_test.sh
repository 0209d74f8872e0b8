#!/usr/bin/env bash
# The private server script on the faults that made test runs fail: a port
# someone else holds, a first start that fails, a stale pid file; and on what
# keeps the server shut: no account without a password at any moment, LOAD
# DATA LOCAL only when asked for.
#   quorlix_db_script_test.sh <quorlix-db.sh> <port file of a running server> <scratch folder>
set -euo pipefail
script=$1
taken=$(cat "$2")
work=$3
rm -rf "$work"
mkdir -p "$work"
other=
prober=
cleanup() {
  [ -n "$prober" ] && kill "$prober" 2>/dev/null || true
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
# root logs in over TCP with the password of the password file. All through
# the first start, nobody gets in over TCP without a password, neither root
# nor an anonymous account.
(
  while :; do
    for p in $(seq $((taken + 1)) $((taken + 4))); do
      for u in root nobody; do
        if mariadb --no-defaults --connect-timeout=1 -h127.0.0.1 -P"$p" -u"$u" -e "SELECT 1" >/dev/null 2>&1; then
          echo "$u@$p" >> "$work/open"
        fi
      done
    done
    sleep 0.02
  done
) &
prober=$!
QUORLIX_DB_PORT_TRIES=5 bash "$script" start "$work/db" "$taken" "$work/pw" >"$work/out" 2>&1 \
  || { cat "$work/out" >&2; fail "did not move on from taken port $taken"; }
port=$(cat "$work/db/port")
sleep 1
kill "$prober"
wait "$prober" 2>/dev/null || true
prober=
[ ! -s "$work/open" ] || fail "logged in without a password: $(sort -u "$work/open" | tr '\n' ' ')"
[ "$port" != "$taken" ] || fail "port file names the taken port"
[ "$(stat -c %a "$work/pw")" = 600 ] || fail "password file is not 0600"
sql() { MYSQL_PWD=$(cat "$work/pw") mariadb --no-defaults -h127.0.0.1 -P"$port" -uroot -N -B "$@"; }
got=$(sql -e "SELECT 7")
[ "$got" = 7 ] || fail "root cannot log in on port $port"

# No account left without a password (mariadb.sys is locked): neither
# root@<hostname> nor an anonymous one.
open=$(sql -e "SELECT CONCAT(User, '@', Host) FROM mysql.global_priv
  WHERE IFNULL(JSON_VALUE(Priv, '$.authentication_string'), '') = ''
    AND IFNULL(JSON_VALUE(Priv, '$.account_locked'), '0') NOT IN ('1', 'true')")
[ -z "$open" ] || fail "accounts without a password: $open"
accounts=$(sql -e "SELECT CONCAT(User, '@', Host) FROM mysql.global_priv ORDER BY 1" | tr '\n' ' ')
[ "$accounts" = "mariadb.sys@localhost root@127.0.0.1 root@::1 root@localhost " ] \
  || fail "unexpected accounts: $accounts"

# LOAD DATA LOCAL is refused unless the start asked for it.
printf '1\n2\n' > "$work/rows.csv"
load="CREATE TEMPORARY TABLE t (n INT); LOAD DATA LOCAL INFILE '$work/rows.csv' INTO TABLE t; SELECT COUNT(*) FROM t"
[ "$(sql -e "SELECT @@local_infile")" = 0 ] || fail "local_infile is on by default"
if sql --local-infile=1 -D mysql -e "$load" >/dev/null 2>&1; then
  fail "LOAD DATA LOCAL ran without the opt-in"
fi
bash "$script" stop "$work/db" >/dev/null
QUORLIX_DB_LOCAL_INFILE=1 bash "$script" start "$work/db" "$port" "$work/pw" >"$work/out" 2>&1 \
  || { cat "$work/out" >&2; fail "no restart with QUORLIX_DB_LOCAL_INFILE=1"; }
[ "$(sql -e "SELECT @@local_infile")" = 1 ] || fail "local_infile is off with the opt-in"
[ "$(sql --local-infile=1 -D mysql -e "$load")" = 2 ] || fail "LOAD DATA LOCAL failed with the opt-in"
bash "$script" stop "$work/db" >/dev/null

# A pid file left behind may name another process by now: stop leaves it alone.
sleep 300 &
other=$!
echo "$other" > "$work/db/mysqld.pid"
bash "$script" stop "$work/db" >/dev/null
kill -0 "$other" 2>/dev/null || fail "stop killed a process that is no server"
echo "ok"
