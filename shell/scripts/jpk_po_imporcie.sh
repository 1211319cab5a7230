#!/bin/bash
# The register import of a file from the window's button, then a JPK_V7M of the file's month made
# on the JPK list from a script and written to a file, which is read back: the output of both
# windows, the file's invoice numbers (DowodSprzedazy, DowodZakupu) and the SQL read afterwards must
# hold each of the EXPECT texts in that order, and none of the UNEXPECTED ones.
#
#   jpk_po_imporcie.sh HYK DB FILE JPK_SCRIPT SQL "EXPECT;..." ["UNEXPECTED;..."]
#
# The database is a fresh `hyk demo` one; JPK_SCRIPT saves one JPK_V7M (the last one made is
# written).
set -u
if [ $# -lt 6 ]; then
    echo "usage: $0 HYK DB FILE JPK_SCRIPT SQL EXPECT [UNEXPECTED]" >&2
    exit 2
fi
hyk=$1 db=$2 file=$3 jpk_script=$4 sql=$5 expect=$6 unexpected=${7:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
printf 'press ?ImportButton\nanswer %s\nclose\n' "$file" >"$dir/import"
timeout 60 "$hyk" --db "$db" --script "$dir/import" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/import.out" 2>&1 ||
    { cat "$dir/import.out"; fail "the import"; }
timeout 60 "$hyk" --db "$db" --script "$jpk_script" PONLISTAJPK 0 </dev/null >"$dir/jpk.out" 2>&1 ||
    { cat "$dir/jpk.out"; fail "the JPK list"; }
id=$(timeout 60 "$hyk" --db "$db" sql "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606" </dev/null | tail -n 1)
timeout 60 "$hyk" --db "$db" JPKGeneracjaXML "$id" 0 "$dir/jpk.xml" </dev/null >"$dir/plik.out" 2>&1
[ -f "$dir/jpk.xml" ] || { cat "$dir/plik.out"; fail "no JPK file was written"; }
grep -o '<Dowod\(Sprzedazy\|Zakupu\)>[^<]*</Dowod\(Sprzedazy\|Zakupu\)>' "$dir/jpk.xml" >>"$dir/plik.out"
timeout 60 "$hyk" --db "$db" sql "$sql" </dev/null >"$dir/sql.out" 2>&1
pokaz_wyjscie "import|$dir/import.out" "JPK list|$dir/jpk.out" "file|$dir/plik.out"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
