#!/bin/bash
# A write the database itself refuses: a trigger made with the sqlite3 program (the host's SQL
# takes no trigger bodies; "^" in TRIGGER_SQL stands for ";", which a test's text cannot hold) on
# a fresh sample, then one hyk run of the window with its commands, then SQL reads what is stored.
# The output of the run and of SQL must hold each EXPECT text in that order and none of the
# UNEXPECTED ones.
#
#   wyzwalacz_odmowy.sh HYK DB TRIGGER_SQL SCRIPT SQL "EXPECT;..." "UNEXPECTED;..." EXPORT [ARGS...]
set -u
if [ $# -lt 8 ]; then
    echo "usage: $0 HYK DB TRIGGER_SQL SCRIPT SQL EXPECT UNEXPECTED EXPORT [ARGS...]" >&2
    exit 2
fi
hyk=$1 db=$2 trigger=${3//^/;} script=$4 sql=$5 expect=$6 unexpected=$7
shift 7
. "$(dirname "$0")/sesja_demo.sh"
command -v sqlite3 >/dev/null || fail "the sqlite3 program is needed (apt-get install sqlite3)"
baza_demo
sqlite3 -cmd ".timeout 5000" "$db" "$trigger" </dev/null >"$dir/trigger.out" 2>&1 ||
    { cat "$dir/trigger.out"; fail "the trigger"; }
timeout 120 "$hyk" --db "$db" --script "$script" "$@" </dev/null >"$dir/a.out" 2>&1
a_rc=$?
timeout 60 "$hyk" --db "$db" sql "$sql" </dev/null >"$dir/sql.out" 2>&1
pokaz_wyjscie "run (ended with $a_rc)|$dir/a.out"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
