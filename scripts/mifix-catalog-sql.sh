#!/usr/bin/env bash
# Writes the rows of the fixed-asset classification catalogue into the
# catalogue creation script: the INSERT that follows the line
# "# Fixed-asset classification catalogue" in data/new_quorlix.sql is
# replaced by one built from data/mifix_catalog.tsv.
#
#   scripts/mifix-catalog-sql.sh [catalogue.tsv [new_quorlix.sql]]
#
# The file is checked first (header, five fields, codes written "1.2.3.",
# each code once, 0 < min <= max, group = first part of the code, no text
# the script runner would read as an escape); on any fault nothing is written.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
tsv=${1:-$top/data/mifix_catalog.tsv}
sql=${2:-$top/data/new_quorlix.sql}

rows=$(LC_ALL=C awk -F'\t' '
  function fail(msg) { printf "%s:%d: %s\n", FILENAME, FNR, msg > "/dev/stderr"; bad = 1; exit 1 }
  { sub(/\r$/, "") }
  FNR == 1 {
    if ($0 != "cod\tdenumire\tdurata_min\tdurata_max\tgrupa") fail("unexpected header")
    next
  }
  {
    if (NF != 5) fail("expected 5 fields, found " NF)
    if ($1 !~ /^([1-9][0-9]*\.)+$/) fail("bad code " $1)
    if ($1 in seen) fail("code " $1 " repeated")
    seen[$1] = 1
    if ($2 == "" || $2 ~ /\\/) fail("empty name or backslash in name")
    if ($3 !~ /^[1-9][0-9]*$/ || $4 !~ /^[1-9][0-9]*$/ || $3 + 0 > $4 + 0) fail("bad range " $3 "-" $4)
    if ($5 !~ /^[1-9]$/ || index($1, $5 ".") != 1) fail("group " $5 " does not match code " $1)
    name = $2
    gsub(/\047/, "\047\047", name)
    if (n++) print line ","
    line = sprintf("(\047%s\047, %d, %d, \047%s\047)", $1, $3, $4, name)
  }
  END {
    if (bad) exit 1
    if (!n) { print "no rows" > "/dev/stderr"; exit 1 }
    print line
  }' "$tsv")

count=$(printf '%s\n' "$rows" | wc -l)
marker='# Fixed-asset classification catalogue'
[ "$(grep -c "^$marker" "$sql")" -eq 1 ] || { echo "$sql: the line \"$marker...\" must occur once" >&2; exit 1; }

tmp=$(mktemp "$sql.XXXXXX")
trap 'rm -f "$tmp"' EXIT
LC_ALL=C awk -v marker="$marker" -v count="$count" -v rowsfile=/dev/stdin '
  index($0, marker) == 1 {
    print marker " (normal useful life in years): " count " rows, made from"
    print "# data/mifix_catalog.tsv by scripts/mifix-catalog-sql.sh; change the file and run it again."
    print ""
    print "INSERT INTO `\\i`.mifix_catalog (cod_clasificare, durata_minima, durata_maxima, denumire) VALUES"
    while ((getline row < rowsfile) > 0) print row
    skip = 1
    next
  }
  # The old block: its comments and blank lines, then the INSERT up to the empty line that ends it.
  skip == 1 && (/^#/ || /^[[:space:]]*$/) { next }
  skip == 1 && index($0, "INSERT INTO `\\i`.mifix_catalog ") == 1 { skip = 2; next }
  skip == 1 { print FILENAME ": no mifix_catalog INSERT after the marker" > "/dev/stderr"; failed = 1; exit 1 }
  skip == 2 { if ($0 ~ /^[[:space:]]*$/) { skip = 0; print "" } ; next }
  { print }
  END { if (failed || skip == 1) exit 1 }
' "$sql" <<<"$rows" >"$tmp"
cat "$tmp" >"$sql"
echo "$sql: $count rows of mifix_catalog"
