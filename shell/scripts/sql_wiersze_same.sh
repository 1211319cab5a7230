#!/bin/bash
# What standard output holds when the database's first opening has something to say: the demo made
# older as a build before the JPK_V7K (1) definition left it (that definition absent, no record of
# what the program wrote), so that its first opening adds the definition and says so ([8120]).
# `sql` on such a database prints its header and rows alone on standard output, the notice on
# standard error; an export called by name on another such copy prints its result on standard
# output and the opening's notice on standard error only. Each stream is printed apart.
#
#   sql_wiersze_same.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
. "$(dirname "$0")/runner_demo.sh"
command -v sqlite3 >/dev/null || fail "the sqlite3 program is needed (apt-get install sqlite3)"
# The sqlite3 program has no Polish collation: the index that compares the definitions' texts is
# made again at the opening, as an older database gets what it lacks.
starsza() {   # BAZA
    sqlite3 -bail :memory: <<SQL || fail "the older database"
ATTACH '$1' AS HYK;
DROP INDEX HYK.DPN_KeyWersja;
DELETE FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 607;
DELETE FROM HYK.DefPodElem WHERE DPE_DPNID = 607;
DELETE FROM HYK.DefPodNag WHERE DPN_ID = 607;
DROP TABLE IF EXISTS HYK.DefPodProgramu;
PRAGMA HYK.user_version = 1;
SQL
}
# One command on BAZA, its standard output and standard error printed apart, line by line.
strumienie() {   # NAZWA BAZA ARGS...
    local nazwa=$1 baza=$2
    shift 2
    timeout 60 "$hyk" --db "$baza" "$@" </dev/null >"$dir/$nazwa.out" 2>"$dir/$nazwa.err"
    echo "== $nazwa: rc $?"
    sed 's/^/stdout: /' "$dir/$nazwa.out"
    sed 's/^/stderr: /' "$dir/$nazwa.err"
}
cp "$db" "$dir/eksport.db"
starsza "$db"
starsza "$dir/eksport.db"
{
    strumienie sql "$db" sql "SELECT DPN_ID, DPN_Symbol FROM HYK.DefPodNag WHERE DPN_ID IN (606, 607) ORDER BY DPN_ID"
    # The JPK file of the sample's November: its log and result are the export's own output.
    strumienie eksport "$dir/eksport.db" JPKGeneracjaXML 9030 0 "$dir/jpk.xml"
    echo "eksport stdout [8120]: $(grep -c '8120' "$dir/eksport.out")"
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
