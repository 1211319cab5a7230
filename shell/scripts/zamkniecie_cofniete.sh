#!/bin/bash
# A close taken back leaves the window whole: on a fresh `hyk demo` database, every form kind the
# sample stores a declaration in "Bufor" of (one per type code and form version, opened through
# the dispatcher VAT_7 to change it) is changed, closed, the question "save changes?" answered
# "Anuluj", then its ribbon's "Pomoc" pressed and the declaration saved: the ribbon item is still
# there, the save stores the change (PON_Szacunkowy 1) and the window asks nothing more.
# A window without the estimate switch ?PON:Szacunkowy has no change every form shares: it is
# named and left out ("no estimate switch").
#
#   zamkniecie_cofniete.sh HYK DB "TYPE,TYPE,..."
set -u
if [ $# -lt 3 ]; then
    echo "usage: $0 HYK DB \"TYPE,TYPE,...\"" >&2
    exit 2
fi
hyk=$1 db=$2 types=$3
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
sql() { timeout 60 "$hyk" --db "$db" sql "$1" </dev/null | tail -n +2; }
ids=$(sql "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp IN ($types) AND PON_Status = 0 GROUP BY PON_GIDTyp, PON_Wersja ORDER BY PON_GIDTyp, PON_Wersja")
[ -n "$ids" ] || fail "no declaration in Bufor of types $types"
printf 'select ?PON:Szacunkowy 2\nclose\nanswer cancel\npress Pomoc\npress ?Cli_Zapisz\n' >"$dir/case.txt"
failed=0 tested=0
for id in $ids; do
    timeout 120 "$hyk" --db "$db" --script /dev/null VAT_7 --podnag "$id" --request 2 </dev/null >"$dir/view.out" 2>&1
    title=$(grep -m 1 '^== ' "$dir/view.out")
    if ! grep -q '?PON:Szacunkowy option = 0' "$dir/view.out"; then
        echo "no estimate switch: $id $title"
        continue
    fi
    timeout 120 "$hyk" --db "$db" --script "$dir/case.txt" VAT_7 --podnag "$id" --request 2 </dev/null >"$dir/case.out" 2>&1
    rc=$?
    stored=$(sql "SELECT PON_Szacunkowy FROM HYK.PodNag WHERE PON_GIDNumer = $id")
    asked=$(grep -c '^? \[1213\]' "$dir/case.out")
    if [ "$rc" = 0 ] && [ "$stored" = 1 ] && [ "$asked" = 1 ] && ! grep -q 'no control or ribbon item' "$dir/case.out"; then
        echo "whole after the close taken back: $id $title, stored estimate $stored"
        tested=$((tested + 1))
    else
        echo "BROKEN (status $rc, estimate $stored, asked $asked times): $id $title"
        grep -E '^(hyk:|>|\?)' "$dir/case.out" | tail -n 8
        failed=1
    fi
done
[ "$failed" = 0 ] || fail "a window was not whole after its close was taken back"
[ "$tested" -gt 0 ] || fail "no window tried"
echo "windows tried: $tested"
exit 0
