#!/bin/bash
# A status change in every form the declaration list's dispatcher opens (VAT_7 finds the form of a
# stored declaration's type code and version in the form-version directory): for each type code
# and version the demo holds, its declaration accepted, sent to the stand-in gateway and opened;
# then the change (CHANGE: a command, e.g. "press ?PobierzUPO", the receipt download, or "select
# ?sStatus Zatwierdzona"), twice on copies of the database: the window closed at once (a "save
# changes?" question is answered "Nie", as a script that ends answers it), and saved with
# "Zapisz". What the window showed must be what is stored: a change that shows the declaration
# approved either stored it at once (the close asks nothing) or left the window changed (the close
# asks, and "Zapisz" stores status 2 with the operator as approver).
# One line per form: "wynik TYPE/VERSION TITLE: HOW (zamknięcie STATUS APPROVER, zapis STATUS
# APPROVER)", HOW one of "od razu" (stored at once), "w formularzu" (by the next save), "bez
# zatwierdzenia" (nothing approved), "nie wysłano" (the sending gave no reference number); then
# the EXPECT texts are looked for in order.
#
#   status_formy.sh HYK DB SETUP_SQL CHANGE "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 setup_sql=$3 zmiana=$4 expect=$5 unexpected=${6:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo "$setup_sql"
printf 'press ?GenerujXML\nselect ?sChosenCert 1\npress ?Wyslij\n' >"$dir/wyslij.txt"
printf '%s\nclose\n' "$zmiana" >"$dir/zamknij.txt"
printf '%s\npress ?Cli_Zapisz\n' "$zmiana" >"$dir/zapisz.txt"
sql() { "$hyk" --db "$1" sql "$2" | tail -n +2; }
# The sending's reference item: 181 on VAT-7D, 161 elsewhere.
ref_sql="SELECT COUNT(*) FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDNumer = E.POE_GIDNumer AND P.PON_GIDTyp = E.POE_GIDTyp WHERE E.POE_GIDNumer = @N@ AND E.POE_GIDLp = CASE P.PON_GIDTyp WHEN 7712 THEN 181 ELSE 161 END AND trim(E.POE_Opis) <> ''"
stan_sql="SELECT PON_Status || ' ' || PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = @N@"
# One declaration of each type code and version of the forms that have statuses: an accepted one
# where the demo has it, else the latest.
rodzaje=$(sql "$db" "SELECT PON_GIDTyp || '/' || PON_Wersja || '/' || (SELECT P2.PON_GIDNumer FROM HYK.PodNag P2 WHERE P2.PON_GIDTyp = P.PON_GIDTyp AND P2.PON_Wersja = P.PON_Wersja AND P2.PON_Glowna = 0 ORDER BY P2.PON_Status = 1 DESC, P2.PON_GIDNumer DESC LIMIT 1) FROM HYK.PodNag P WHERE PON_GIDTyp IN (2768, 7696, 7712, 7686, 7689, 7697, 7698) AND PON_Glowna = 0 GROUP BY PON_GIDTyp, PON_Wersja ORDER BY PON_GIDTyp, PON_Wersja")
[ -n "$rodzaje" ] || fail "the demo holds no declarations"
: >"$dir/all"
bledy=0
for r in $rodzaje; do
    typ=${r%%/*} wersja=${r#*/} id=${r##*/}
    wersja=${wersja%%/*}
    k="$dir/k.db"
    rm -f "$k" "$k-wal" "$k-shm"
    cp "$db" "$k"
    # Accepted in the buffer as the form's status list leaves it (the demo may hold it so).
    "$hyk" --db "$k" sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_OpeZatNumer = 0 WHERE PON_GIDNumer = $id" >/dev/null
    timeout 60 "$hyk" --db "$k" --script "$dir/wyslij.txt" Wysylanie_eDeklaracji "$id" </dev/null >"$dir/wysylka.out" 2>&1
    if [ "$(sql "$k" "${ref_sql//@N@/$id}")" != 1 ]; then
        echo "wynik $typ/$wersja: nie wysłano" >>"$dir/all"
        continue
    fi
    cp "$k" "$dir/z.db"
    timeout 60 "$hyk" --db "$k" --script "$dir/zamknij.txt" --podnag "$id" --request 2 VAT_7 </dev/null >"$dir/a.out" 2>&1
    tytul=$(grep -m 1 '^== .* ==$' "$dir/a.out" | sed 's/^== \(.*\) ==$/\1/')
    po_zamknieciu=$(sql "$k" "${stan_sql//@N@/$id}")
    timeout 60 "$hyk" --db "$dir/z.db" --script "$dir/zapisz.txt" --podnag "$id" --request 2 VAT_7 </dev/null >"$dir/b.out" 2>&1
    po_zapisie=$(sql "$dir/z.db" "${stan_sql//@N@/$id}")
    rm -f "$dir/z.db" "$dir/z.db-wal" "$dir/z.db-shm"
    pyta=0
    # The save question of the form: the error manager's 1213, or the host's warning 33 (VAT-27 (2)).
    grep -qE '\[1213\]|\[33\] Rekord został zmieniony' "$dir/a.out" && pyta=1
    if ! awk -v z="> $zmiana" 'index($0, z) == 1 { p = 1 } p' "$dir/a.out" | grep -q "?sStatus droplist = Zatwierdzona"; then
        jak="bez zatwierdzenia"
        [ "${po_zamknieciu%% *}" = 1 ] || { echo "BŁĄD $typ/$wersja: status $po_zamknieciu bez zatwierdzenia" >>"$dir/all"; bledy=1; }
    elif [ $pyta = 0 ]; then
        jak="od razu"
        [ "$po_zamknieciu" = "2 1" ] || { echo "BŁĄD $typ/$wersja: pokazana zatwierdzona, zapisane $po_zamknieciu" >>"$dir/all"; bledy=1; }
    else
        jak="w formularzu"
        [ "$po_zamknieciu" = "1 0" ] || { echo "BŁĄD $typ/$wersja: po pytaniu zapisane $po_zamknieciu" >>"$dir/all"; bledy=1; }
        [ "$po_zapisie" = "2 1" ] || { echo "BŁĄD $typ/$wersja: po zapisie $po_zapisie" >>"$dir/all"; bledy=1; }
    fi
    echo "wynik $typ/$wersja $tytul: $jak (zamknięcie $po_zamknieciu, zapis $po_zapisie)" >>"$dir/all"
    if grep -q "^hyk:\|\[E\]" "$dir/a.out" "$dir/b.out"; then
        echo "BŁĄD $typ/$wersja: the run stopped" >>"$dir/all"
        cat "$dir/a.out" "$dir/b.out" >>"$dir/all"
        bledy=1
    fi
done
cat "$dir/all"
[ $bledy = 0 ] || fail "a form stored other than it showed"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
