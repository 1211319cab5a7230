#!/bin/bash
# A page of a designer's list that cannot be read: session A opens the definition list and its
# commands up to the line "#B"; then the list's table is renamed away to TABLE_x (as if the server
# lost it) and A sends the rest (a scroll that must read a page); then SQL reads what is stored
# (TABLE_x holds the rows; sqlite3 reads it, as hyk opens no database that lacks a table). The
# output of A and of SQL must hold each EXPECT text in that order. SETUP_SQL, when given, is run
# on the fresh sample first (more rows than the list shows, so that a scroll must read).
#
#   projektant_blad_odczytu.sh HYK DB TABLE A_FILE SQL "EXPECT;..." ["UNEXPECTED;..."] [SETUP_SQL]
set -u
if [ $# -lt 6 ]; then
    echo "usage: $0 HYK DB TABLE A_FILE SQL EXPECT [UNEXPECTED]" >&2
    exit 2
fi
hyk=$1 db=$2 table=$3 a_file=$4 sql=$5 expect=$6 unexpected=${7:-} setup_sql=${8:-}
. "$(dirname "$0")/sesja_demo.sh"
command -v sqlite3 >/dev/null || fail "the sqlite3 program is needed (apt-get install sqlite3)"
baza_demo "$setup_sql"
sesja_a_start DPNLISTA
sed -n '1,/^#B$/p' "$a_file" | grep -v '^#' >"$dir/a1"
sed -n '/^#B$/,$p' "$a_file" | grep -v '^#' >"$dir/a2"
cat "$dir/a1" >&7
await $(( $(wc -l <"$dir/a1") + 1 ))
timeout 60 "$hyk" --db "$db" sql "ALTER TABLE HYK.$table RENAME TO ${table}_x" </dev/null >"$dir/rename.out" 2>&1 ||
    { cat "$dir/rename.out"; fail "renaming $table"; }
cat "$dir/a2" >&7
exec 7>&-
wait "$apid"
a_rc=$?
apid=
sqlite3 -cmd ".timeout 5000" "$db" "$sql" </dev/null >"$dir/sql.out" 2>&1
pokaz_wyjscie "session A (ended with $a_rc)|$dir/a.out"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
