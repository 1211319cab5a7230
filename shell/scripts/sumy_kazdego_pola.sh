#!/bin/bash
# Each amount box that a total of the form adds, typed alone into the sample's declaration and
# saved (one session for each box, from the same sample): the stored totals are the sums of the
# stored boxes, by the relations the caller gives (the test's own, as the printed form states
# them). One line a box, "pole N (pozycja I) VALUE: T zgodne, ...", or "pole N (pozycja I) nie do
# wpisania" for a box the window does not take; then the EXPECT texts are looked for in order.
#
#   sumy_kazdego_pola.sh HYK DB "EXPECT;..." "UNEXPECTED;..." ID COLUMN RELATIONS TABS SAVE
#                        [-s SQL]... [PROCEDURE ARGS...]
# COLUMN: POE_Pozycja (a term is a printed box number) or POE_GIDLp (an item); RELATIONS:
# "TOTAL=TERM+TERM-TERM:..."; TABS: the tab list control and its tabs to try, "?CurrentTab 2,3,4";
# SAVE: the save button; -s: a statement run on the sample first. Needs the sqlite3 program
# (Debian package sqlite3).
set -u
hyk=$1 db=$2 expect=$3 unexpected=$4 id=$5 kolumna=$6 relacje=$7 karty=$8 zapisz=$9
shift 9
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
while [ "${1:-}" = -s ]; do
    timeout 60 "$hyk" --db "$db" sql "$2" </dev/null >"$dir/s.out" 2>&1 || { cat "$dir/s.out"; fail "the set-up statement"; }
    shift 2
done
procedura=${1:-VAT_7}
[ $# -gt 0 ] && shift
sql() { timeout 60 "$hyk" --db "$1" sql "$2" </dev/null | tail -n +2; }
lista=${karty%% *}
IFS=, read -r -a numery_kart <<<"${karty#* }"

# The sum of the stored boxes NUMBERS (blank-separated) of the declaration, by COLUMN.
pola() {
    local n=${1// /, }
    echo "(SELECT IFNULL(SUM(E.POE_KwotaL), 0) FROM HYK.PodElem E WHERE E.POE_GIDNumer = $id AND E.POE_GIDLp <= 200 AND E.POE_SubPozycja = 0 AND E.$kolumna IN ($n))"
}
# The read-back: each total "T zgodne", or "T niezgodne VALUE wobec SUM".
zapytanie="SELECT ''"
wszystkie=
pierwsza=1
IFS=: read -r -a lista_relacji <<<"$relacje"
for r in "${lista_relacji[@]}"; do
    suma=${r%%=*}
    plus= minus=
    for s in $(echo "+${r#*=}" | grep -o '[+-][0-9]*'); do
        case $s in
            -*) minus="$minus ${s#-}" ;;
            *) plus="$plus ${s#+}" ;;
        esac
    done
    plus=${plus# } minus=${minus# }
    wszystkie="$wszystkie $plus $minus"
    odejmij=0
    [ -n "$minus" ] && odejmij=$(pola "$minus")
    [ $pierwsza = 1 ] && przecinek="" || przecinek=","
    pierwsza=0
    zapytanie="$zapytanie || '$przecinek $suma ' || (CASE WHEN abs($(pola "$suma") - ($(pola "$plus") - $odejmij)) < 0.005 THEN 'zgodne' ELSE 'niezgodne ' || printf('%.2f', $(pola "$suma")) || ' wobec ' || printf('%.2f', $(pola "$plus") - $odejmij) END)"
done

: >"$dir/all"
wpisane=0
pola_sumy=$(printf '%s\n' $wszystkie | sort -n -u)
# The items of every box of the totals, read once: "BOX ITEM" a line.
[ "$kolumna" = POE_GIDLp ] ||
    pozycje_pol=$(sql "$db" "SELECT POE_Pozycja || ' ' || POE_GIDLp FROM HYK.PodElem WHERE POE_GIDNumer = $id AND POE_SubPozycja = 0 AND POE_GIDLp <= 200 AND POE_Pozycja IN ($(echo $pola_sumy | tr ' ' ,))")
# The tab that took the last box is tried first: the boxes come in the order of the form.
pierwsza_karta=0
for pole in $pola_sumy; do
    if [ "$kolumna" = POE_GIDLp ]; then
        pozycje=$pole
    else
        pozycje=$(awk -v p="$pole" '$1 == p { print $2 }' <<<"$pozycje_pol")
    fi
    for pozycja in $pozycje; do
        wynik="nie do wpisania"
        for ((k = 0; k < ${#numery_kart[@]}; k++)); do
            i=$(((pierwsza_karta + k) % ${#numery_kart[@]}))
            karta=${numery_kart[$i]}
            rm -f "$dir/p.db" "$dir/p.db-wal" "$dir/p.db-shm"
            cp "$db" "$dir/p.db"
            printf 'select %s %s\ntype ?VAT7:Liczba_%s 777\npress %s\n' "$lista" "$karta" "$pozycja" "$zapisz" >"$dir/p.txt"
            timeout 60 "$hyk" --db "$dir/p.db" --script "$dir/p.txt" --podnag "$id" --request 2 "$procedura" "$@" \
                </dev/null >"$dir/p.out" 2>&1
            blad=$(grep '^hyk:' "$dir/p.out" | head -1)
            case $blad in
                *" is hidden;"* | *" has no tab "*) continue ;;
            esac
            [ -n "$blad" ] && break
            pierwsza_karta=$i
            # The stored box and the totals in one read-back, by sqlite3 (a plain read of the
            # file: a thousand boxes in a run, and hyk's start would cost each its time again).
            wynik=$(sqlite3 :memory: "ATTACH '$dir/p.db' AS HYK" "SELECT (SELECT printf('%.2f', IFNULL(SUM(POE_KwotaL), 0)) FROM HYK.PodElem WHERE POE_GIDNumer = $id AND POE_GIDLp = $pozycja) || ':' || ${zapytanie#SELECT }" 2>&1) ||
                fail "the read-back of box $pole (item $pozycja) failed: $wynik"
            wpisane=$((wpisane + 1))
            break
        done
        echo "pole $pole (pozycja $pozycja) $wynik" >>"$dir/all"
    done
done
cat "$dir/all"
[ $wpisane -gt 0 ] || fail "no box of a total took a typed amount"
grep -q niezgodne "$dir/all" && fail "a total does not add up the boxes after a box was typed"
echo "sumy zgodne po każdym wpisanym polu ($wpisane)" >>"$dir/all"
tail -1 "$dir/all"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
