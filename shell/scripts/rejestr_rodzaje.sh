#!/bin/bash
# A register file of a year written by a company and read into a second, new company: the file of
# the sample's purchases of 2016 (goods, services and fixed assets, two invoices with lines of two
# kinds) from the register window's "Eksport" with Ctrl, read by the import of a new quarterly
# company (`init kwartalnie`). Each company's purchase lines (document, rate, register kind, net,
# VAT) and each one's VAT-7D (8) of the fourth quarter of 2016 computed ("Przelicz", its boxes
# 43 to 46 shown), then the lines of both side by side: the output holds each of the EXPECT texts
# in that order and none of the UNEXPECTED ones.
#
#   rejestr_rodzaje.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
set -u
if [ $# -lt 3 ]; then
    echo "usage: $0 HYK DB EXPECT [UNEXPECTED]" >&2
    exit 2
fi
hyk=$1 db=$2 expect=$3 unexpected=${4:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
druga=$dir/druga.db
cd "$dir" || fail "the scratch folder"
printf 'type ?VATRok 2016\ntype ?VATMiesiac 10\nselect ?Rejestr <-Z->\nclick ?EksportButton ctrl\nclose\n' >"$dir/eksport"
timeout 60 "$hyk" --db "$db" --script "$dir/eksport" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/eksport.out" 2>&1 ||
    { cat "$dir/eksport.out"; fail "the export"; }
[ -f "$dir/vat_r.txt" ] || { cat "$dir/eksport.out"; fail "no register file was written"; }
timeout 60 "$hyk" --db "$druga" init kwartalnie </dev/null >/dev/null 2>&1 || fail "init kwartalnie"
printf 'press ?ImportButton\nanswer %s\nclose\n' "$dir/vat_r.txt" >"$dir/import"
timeout 60 "$hyk" --db "$druga" --script "$dir/import" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/import.out" 2>&1 ||
    { cat "$dir/import.out"; fail "the import"; }
linie="SELECT 'linia ' || N.TRN_DokumentObcy || ' ' || V.TRV_StawkaPod || '% rodzaj ' || V.TRV_RodzajZakupu || ' ' || printf('%.2f', V.TRV_NettoR + V.TRV_NettoP) || ' ' || printf('%.2f', V.TRV_VatR + V.TRV_VatP) FROM HYK.TraNag N JOIN HYK.TraVat V ON V.TRV_GIDTyp = N.TRN_GIDTyp AND V.TRV_GIDNumer = N.TRN_GIDNumer WHERE N.TRN_VatTyp = 1 AND N.TRN_VatRok = 2016 ORDER BY N.TRN_VatMiesiac, N.TRN_DokumentObcy, V.TRV_StawkaPod DESC"
printf 'select ?CurrentTab 1\nselect ?sTypDeklaracji VAT-7D\nmenu VAT7D8\ntype ?PON:Rok 2016\ntype ?PON:Miesiac 4\npress ?PrzeliczButton\nselect ?CurrentTab 3\nclose\nanswer Nie\nclose\n' >"$dir/vat7d"
for baza in "$db" "$druga"; do
    n=pierwsza
    [ "$baza" = "$druga" ] && n=druga
    timeout 60 "$hyk" --db "$baza" sql "$linie" </dev/null >"$dir/$n.out" 2>&1
    timeout 60 "$hyk" --db "$baza" --script "$dir/vat7d" VAT7LISTA </dev/null 2>&1 |
        grep -o '?VAT7:Liczba_[0-9]* spin = [0-9.-]*  "4[3-6]\.' | sed 's/^.* = \(.*\)  "\(..\)\.$/pole \2 = \1/' >>"$dir/$n.out"
done
if cmp -s "$dir/pierwsza.out" "$dir/druga.out"; then
    echo "the second company equals the first" >"$dir/sql.out"
else
    echo "the second company differs from the first" >"$dir/sql.out"
fi
pokaz_wyjscie "register file|$dir/eksport.out" "import|$dir/import.out" "pierwsza|$dir/pierwsza.out" "druga|$dir/druga.out"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
