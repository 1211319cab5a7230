#!/bin/bash
# A save while another process holds the database's write lock, as a second program writing to
# the file would: session A opens a window from its commands (piped in, so a refused command ends
# it as a script); at a line "#BLOKADA" sqlite3 takes the write lock (BEGIN EXCLUSIVE) and holds it
# while A carries out its commands up to a line "#ZWOLNIJ"; then the lock goes and A goes on to the
# end of its commands. The output of A and of the SQL read afterwards must hold each of the EXPECT
# texts in that order, and none of the UNEXPECTED ones.
#
#   zapis_pod_blokada.sh HYK DB EXPORT A_FILE SQL "EXPECT;..." ["UNEXPECTED;..."] [SETUP_SQL]
#
# The database is a fresh `hyk demo` one; SETUP_SQL, when given, is one statement run on it first.
# Needs the sqlite3 program (Debian package sqlite3).
set -u
if [ $# -lt 6 ]; then
    echo "usage: $0 HYK DB EXPORT A_FILE SQL EXPECT [UNEXPECTED]" >&2
    exit 2
fi
hyk=$1 db=$2 export_=$3 a_file=$4 sql=$5 expect=$6 unexpected=${7:-} setup_sql=${8:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo "$setup_sql"

export HYK_BUSY_MS=$blokada_czekanie_ms
sesja_a_start "$export_"
sed -n '1,/^#BLOKADA$/p' "$a_file" | grep -v '^#' >"$dir/a1"
sed -n '/^#BLOKADA$/,/^#ZWOLNIJ$/p' "$a_file" | grep -v '^#' >"$dir/a2"
sed -n '/^#ZWOLNIJ$/,$p' "$a_file" | grep -v '^#' >"$dir/a3"
cat "$dir/a1" >&7
await $(( $(wc -l <"$dir/a1") + 1 ))

blokada_start
cat "$dir/a2" >&7
await $(( $(wc -l <"$dir/a1") + $(wc -l <"$dir/a2") + 1 ))
blokada_koniec

sesja_a_koniec "$dir/a3" "$sql"
pokaz_wyjscie "session A (ended with $a_rc)|$dir/a.out"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
