#!/bin/bash
# A JPK_V7M whose session ended after "Przelicz" and before the save, then accepted and exported by
# a new session without "Przelicz". MODE says how the first session ends or what it leaves:
#   close  a sale of 11/2026 imported through the register window, then the demo's JPK of November
#          back in "Bufor" and computed; the script ends with "close", which the window refuses
#   kill   the same, the session killed once "Przelicz" is done
#   odmowa the same as close, the database refusing the lists' rows during "Przelicz"
#   sql    no session: the statements of BOX_SQL ("|" between them) change what is stored
# The output of the sessions, of the export (JPKGeneracjaXML 9030 to a file, whose presence is
# printed) and of SQL must hold each EXPECT text in that order and none of the UNEXPECTED ones.
#
#   jpk_sesja_przerwana.sh HYK DB MODE SAMPLE BOX_SQL SQL "EXPECT;..." ["UNEXPECTED;..."]
set -u
if [ $# -lt 7 ]; then
    echo "usage: $0 HYK DB MODE SAMPLE BOX_SQL SQL EXPECT [UNEXPECTED]" >&2
    exit 2
fi
hyk=$1 db=$2 mode=$3 sample=$4 box_sql=$5 sql=$6 expect=$7 unexpected=${8:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
: >"$dir/a.out"
przelicz='type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?Change\nselect ?sStatus Bufor\nanswer Tak\npress ?PrzeliczButton\n'
case $mode in
close | kill | odmowa)
    # The sample's second line (a sale of October) as a sale of 7 November under a number of its own.
    LC_ALL=C sed -n '2{s#,26/10/07,26/10/07,,15/FS/IMP,#,26/11/07,26/11/07,,777777/FS/IMP,#;p}' "$sample" >"$dir/sale.txt"
    grep -q '777777/FS/IMP' "$dir/sale.txt" || fail "the sample's sale was not renumbered"
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$dir/sale.txt" >"$dir/import"
    timeout 60 "$hyk" --db "$db" --script "$dir/import" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/import.out" 2>&1 ||
        { cat "$dir/import.out"; fail "the import"; }
    if [ "$mode" = close ] || [ "$mode" = odmowa ]; then
        # odmowa: the database refuses the lists' rows while the session computes (as a full disk
        # would), and takes them again afterwards.
        [ "$mode" = odmowa ] && sqlite3 "$db" "CREATE TRIGGER odmowa_wierszy BEFORE INSERT ON PodElemListy BEGIN SELECT RAISE(ABORT, 'odmowa zapisu'); END;"
        printf "${przelicz}close\n" >"$dir/a"
        timeout 120 "$hyk" --db "$db" --script "$dir/a" PONLISTAJPK 0 </dev/null >"$dir/a.out" 2>&1
        [ "$mode" = odmowa ] && sqlite3 "$db" "DROP TRIGGER odmowa_wierszy;"
    else
        mkfifo "$dir/a.in" || fail "mkfifo"
        timeout 120 "$hyk" --db "$db" PONLISTAJPK 0 <"$dir/a.in" >"$dir/a.out" 2>&1 &
        apid=$!
        exec 7>"$dir/a.in"
        printf "$przelicz" >&7
        # Six lines carried out: the session prompts for the seventh.
        await 7
        kill -KILL "$apid"
        wait "$apid" 2>/dev/null
        apid=
        echo "session killed after Przelicz" >>"$dir/a.out"
    fi
    ;;
sql)
    IFS='|' read -r -a zmiany <<<"$box_sql"
    for z in "${zmiany[@]}"; do
        timeout 60 "$hyk" --db "$db" sql "$z" </dev/null >>"$dir/a.out" 2>&1 || { cat "$dir/a.out"; fail "BOX_SQL"; }
    done
    ;;
*) fail "unknown mode $mode" ;;
esac
printf 'type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?Change\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nclose\n' >"$dir/b"
timeout 120 "$hyk" --db "$db" --script "$dir/b" PONLISTAJPK 0 </dev/null >"$dir/b.out" 2>&1
timeout 60 "$hyk" --db "$db" JPKGeneracjaXML 9030 0 "$dir/jpk.xml" </dev/null >"$dir/plik.out" 2>&1
if [ -f "$dir/jpk.xml" ]; then
    echo "file written" >>"$dir/plik.out"
    # What the file declares beside the rows it carries.
    echo "SprzedazWiersz $(grep -o '<[a-zA-Z:]*SprzedazWiersz>' "$dir/jpk.xml" | wc -l)" >>"$dir/plik.out"
    grep -o '<[a-zA-Z:]*\(LiczbaWierszySprzedazy\|PodatekNalezny\|P_10\|P_20\)>[^<]*' "$dir/jpk.xml" | sed 's/<[a-zA-Z]*:/</' >>"$dir/plik.out"
else
    echo "no file" >>"$dir/plik.out"
fi
timeout 60 "$hyk" --db "$db" sql "$sql" </dev/null >"$dir/sql.out" 2>&1
pokaz_wyjscie "first session|$dir/a.out" "acceptance|$dir/b.out" "export|$dir/plik.out"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
