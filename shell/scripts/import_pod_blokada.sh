#!/bin/bash
# The register import while another program holds the database's write lock for longer than the
# import waits for it (the connection's busy timeout, a second here: HYK_BUSY_MS), and lets it go
# while the import still runs: sqlite3 takes the write lock (BEGIN EXCLUSIVE) before hyk starts
# `ImportRejestruVat` on FILE, and gives it up HOLD seconds (default 5) after the import's progress
# (standard error) shows it importing. The output of the import and of the SQL read afterwards must hold each of the EXPECT
# texts in that order, and none of the UNEXPECTED ones.
#
#   import_pod_blokada.sh HYK DB FILE SQL "EXPECT;..." ["UNEXPECTED;..."] [HOLD]
#
# The database is a fresh `hyk demo` one. Needs the sqlite3 program (Debian package sqlite3).
set -u
if [ $# -lt 5 ]; then
    echo "usage: $0 HYK DB FILE SQL EXPECT [UNEXPECTED] [HOLD]" >&2
    exit 2
fi
hyk=$1 db=$2 file=$3 sql=$4 expect=$5 unexpected=${6:-} hold=${7:-5}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
echo "answer $file" >"$dir/script"

export HYK_BUSY_MS=$blokada_czekanie_ms
blokada_start
timeout 120 "$hyk" --db "$db" --script "$dir/script" ImportRejestruVat </dev/null >"$dir/a.out" 2>"$dir/a.err" &
apid=$!
for _ in $(seq 600); do
    grep -q 'Importowanie' "$dir/a.err" && break
    kill -0 "$apid" 2>/dev/null || break
    sleep 0.1
done
grep -q 'Importowanie' "$dir/a.err" || { cat "$dir/a.out" "$dir/a.err"; fail "the import did not start importing"; }
sleep "$hold"
blokada_koniec
wait "$apid"
a_rc=$?
apid=
timeout 60 "$hyk" --db "$db" sql "$sql" </dev/null >"$dir/sql.out" 2>&1
pokaz_wyjscie "import (ended with $a_rc)|$dir/a.out"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
