#!/bin/bash
# "Przelicz" and the save of a stored JPK_V7M under a file-size limit (ulimit -f): the sample's
# 9030 of November 2026 with one more sale of that month imported (the sample file's sale, dated in
# November), taken back to "Bufor", computed and saved, once without a limit and then under each
# limit of LIMITS (KiB), each run on a copy of the same database. "Przelicz" stores its rows as it
# goes and the boxes after them: a limit can stop the write between the two. A run that leaves
# the stored declaration other than the run without a limit must say why (1012 with the
# database's reason), as the VAT-7's save does. Prints each run ("limit N: ROWS wierszy, P_10 BOX,
# status S, komunikat tak|nie"), then "przerwane bez komunikatu: N" and "wiersze bez pól z
# komunikatem: tak|nie" (some limit stopped the write between the rows and the boxes, and said so).
#
#   jpk_przelicz_limit.sh HYK DB SAMPLE "EXPECT;..." LIMITS...
set -u
if [ $# -lt 5 ]; then
    echo "usage: $0 HYK DB SAMPLE EXPECT LIMITS..." >&2
    exit 2
fi
hyk=$1 db=$2 probka=$3 expect=$4
shift 4
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
baza_demo
sed -n 2p "$probka" | sed 's#26/10/07#26/11/07#g; s#15/FS/IMP#16/FS/IMP#' >"$dir/sprzedaz.txt"
printf 'press ?ImportButton\nanswer %s\nclose\n' "$dir/sprzedaz.txt" >"$dir/import.txt"
timeout 60 "$hyk" --db "$db" --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/import.out" 2>&1 ||
    { cat "$dir/import.out"; fail "the import"; }
printf 'type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?Change\nselect ?sStatus Bufor\nanswer tak\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n' >"$dir/kroki.txt"
stan() {   # BAZA
    sqlite3 "$1" "SELECT (SELECT count(*) FROM PodElemNagListy WHERE PEN_PONNumer = 9030 AND PEN_POELp = 1004) || ' wierszy, P_10 ' || (SELECT POE_Opis FROM PodElem WHERE POE_GIDNumer = 9030 AND POE_GIDLp = 510) || ', status ' || (SELECT PON_Status FROM PodNag WHERE PON_GIDNumer = 9030)"
}
# One run on a copy of the database, under the limit given ("unlimited" for none); its state read
# once the database is opened again without the limit (which takes back what the log holds).
przebieg() {   # LIMIT
    rm -f "$dir/t.db" "$dir/t.db-wal" "$dir/t.db-shm"
    sqlite3 "$db" ".backup '$dir/t.db'" || fail "copy"
    (ulimit -f "$1" && exec timeout 60 "$hyk" --db "$dir/t.db" --script "$dir/kroki.txt" PONLISTAJPK 0) </dev/null >"$dir/run.out" 2>&1
    timeout 60 "$hyk" --db "$dir/t.db" sql "SELECT 1" </dev/null >/dev/null 2>&1 || fail "reopening after limit $1"
    stan "$dir/t.db"
}
{
    echo "przed: $(stan "$db")"
    pelny=$(przebieg unlimited)
    echo "bez limitu: $pelny"
    cisza=0 rozdzielone=nie
    for l in "$@"; do
        s=$(przebieg "$l")
        # Said at "Przelicz" or at the save, with the database's reason.
        komunikat=nie
        grep -q '^! \[1012\] Błąd aktualizacji rekordu w tabeli PodNag. disk I/O error' "$dir/run.out" && komunikat=tak
        echo "limit $l: $s, komunikat $komunikat"
        [ "$s" != "$pelny" ] && [ $komunikat = nie ] && cisza=$((cisza + 1))
        case "$s" in
        "${pelny%%,*}, P_10 2500,"*)
            [ $komunikat = tak ] && sed -n '/^> press ?PrzeliczButton/,/^> press ?Cli_Zapisz/p' "$dir/run.out" | grep -q '^! \[1012\]' && rozdzielone=tak ;;
        esac
    done
    echo "przerwane bez komunikatu: $cisza"
    echo "wiersze bez pól z komunikatem: $rozdzielone"
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" ""
