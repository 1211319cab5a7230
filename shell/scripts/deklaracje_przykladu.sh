#!/bin/bash
# Every declaration the sample holds, opened in its own window and closed: the VAT-7 family and the
# summaries through VAT_7 (the list's dispatcher), a VAT-ZD of version 2 in VATZD_2 for its
# period, the payroll declarations in DEKLEDYCJA, the user-defined ones (CIT-8 and its CIT-8/O, the
# JPK) in PONEDYCJA. An annex the return's form reads with the return (VAT-ZD of version 1,
# VAT-ZZ, VAT-ZT) is opened with its return; the ZUS declarations of the KEDU export have no
# window. One line per declaration, "otwarta ID TYPE PROCEDURE: TITLE", or "BŁĄD ID ..." with the
# messages the window showed; then the EXPECT texts are looked for in order.
#
#   deklaracje_przykladu.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 expect=$3 unexpected=${4:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
printf 'close\n' >"$dir/zamknij.txt"
sql() { "$hyk" --db "$db" sql "$1" | tail -n +2; }
deklaracje=$(sql "SELECT PON_GIDNumer || '/' || PON_GIDTyp || '/' || PON_Wersja || '/' || PON_Rok || '/' || PON_Miesiac FROM HYK.PodNag ORDER BY PON_GIDNumer")
[ -n "$deklaracje" ] || fail "the sample holds no declarations"
: >"$dir/all"
bledy=0
for d in $deklaracje; do
    IFS=/ read -r id typ wersja rok miesiac <<<"$d"
    argumenty=()
    case $typ in
        6401) continue ;;
        2769 | 2770) continue ;;
        7714) [ "$wersja" -ge 2 ] || continue
              procedura=VATZD_2 argumenty=("$rok" "$miesiac") ;;
        6272 | 6400 | 6402) procedura=DEKLEDYCJA ;;
        7691) procedura=PONEDYCJA ;;
        *) procedura=VAT_7 ;;
    esac
    timeout 60 "$hyk" --db "$db" --script "$dir/zamknij.txt" --podnag "$id" --request 2 "$procedura" "${argumenty[@]}" \
        </dev/null >"$dir/o.out" 2>&1
    tytul=$(grep -m 1 '^== .* ==$' "$dir/o.out" | sed 's/^== \(.*\) ==$/\1/')
    if [ -z "$tytul" ] || grep -q '^!\|^hyk:\|\[E\]' "$dir/o.out"; then
        echo "BŁĄD $id $typ $procedura:" >>"$dir/all"
        grep '^!\|^hyk:\|\[E\]' "$dir/o.out" >>"$dir/all"
        [ -n "$tytul" ] || echo "  no window opened" >>"$dir/all"
        bledy=1
    else
        echo "otwarta $id $typ $procedura: $tytul" >>"$dir/all"
    fi
done
cat "$dir/all"
[ $bledy = 0 ] || fail "a declaration of the sample opened with a message"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
