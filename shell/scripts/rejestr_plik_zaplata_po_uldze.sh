#!/bin/bash
# A register file carries what was paid by the end of the period it covers; a payment made later of
# an earlier period's document is named by the warning of the file of the payment's period, for the
# receiving company to record with the register window's payment command. A company of its own
# (`init`) imports DATA: a sale 1/FS/2025 (1230 gross) and a purchase ZK 6/2025 (615), both of
# 10.06.2025 due 24.06.2025; 615 of the sale is paid on 15.12.2026 and the rest on 12.01.2027 (a day
# after the program's today, confirmed), the purchase in full on 15.12.2026, through the payment
# command. The files of 2025, of 2026 and of January 2027 are written: the first carries field 41 as
# 0.00 for both, the other two name the payments of their periods; a second company importing the
# file of 2025 has both documents unpaid, as the first had them at the end of 2025.
#
#   rejestr_plik_zaplata_po_uldze.sh HYK DB DATA "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 data=$3 expect=$4 unexpected=${5:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
. "$(dirname "$0")/uruchom_hyk.sh"
firma() {   # DB OUT
    run init --db "$1" init
    folder "$1" "$2"
}
# The first unsettled payment of June 2025 in REGISTER paid AMOUNT on DAY (ANSWER: the question of
# a day after today).
zaplata() {   # NAME REGISTER AMOUNT DAY [ANSWER]
    printf 'type ?VATRok 2025\ntype ?VATMiesiac 6\nselect ?Rejestr %s\nset ?Lista:Flt:Platnosc on\nselect ?Lista:Flt:PlatnoscRodzaj:Drop Nierozliczone\nselect ?BrowseQueue 1\npress ?TRPView:Button\nanswer %s\nanswer %s\n%sclose\n' \
        "$2" "$3" "$4" "${5:+answer $5
}" >"$dir/$1.txt"
    run "$1" --db "$a" --script "$dir/$1.txt" LISTAREJESTRVAT 0 0 0
    grep -E '^! \[2861' "$dir/$1.out"
}
plik() {   # NAME YEAR MONTH: the file of both sides, its messages, its field 41 by document
    rm -f "$outa/vat_r.txt"
    run "$1" --db "$a" REJVAT2COMMA 1 0 '*' "$2" "$3" 0 ""
    grep -E '^! \[(2862|8094|8097)\]' "$dir/$1.out" | sed "s/^/$1: /"
    [ -f "$outa/vat_r.txt" ] && echo "$1: pole 41: $(cut -d, -f6,41 "$outa/vat_r.txt" | tr '\n' ' ')"
    return 0
}
a="$dir/a.db" b="$dir/b.db" outa="$dir/a-pliki" outb="$dir/b-pliki"
mkdir -p "$outa" "$outb"
{
    firma "$a" "$outa"
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$data" >"$dir/import.txt"
    run import --db "$a" --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0
    grep -E 'Zaimportowano dokumentów' "$dir/import.out"
    zaplata z1 SPRZ 615.00 15.12.2026
    zaplata z2 SPRZ 615.00 12.01.2027 tak
    zaplata z3 ZAKUP 615.00 15.12.2026
    q "$a" "SELECT 'pierwsza: ' || N.TRN_DokumentObcy || ' pozostaje ' || printf('%.2f', P.TRP_Pozostaje) FROM HYK.TraNag N JOIN HYK.TraPlat P ON P.TRP_GIDTyp = N.TRN_GIDTyp AND P.TRP_GIDNumer = N.TRN_GIDNumer ORDER BY N.TRN_DokumentObcy"
    plik p2025 2025 0
    cp "$outa/vat_r.txt" "$dir/vat_r_2025.txt"
    plik p2026 2026 0
    plik p2027 2027 1
    firma "$b" "$outb"
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$dir/vat_r_2025.txt" >"$dir/importb.txt"
    run importb --db "$b" --script "$dir/importb.txt" LISTAREJESTRVAT 0 0 0
    grep -E 'Zaimportowano dokumentów' "$dir/importb.out"
    q "$b" "SELECT 'druga: ' || N.TRN_DokumentObcy || ' pozostaje ' || printf('%.2f', P.TRP_Pozostaje) FROM HYK.TraNag N JOIN HYK.TraPlat P ON P.TRP_GIDTyp = N.TRN_GIDTyp AND P.TRP_GIDNumer = N.TRN_GIDNumer ORDER BY N.TRN_DokumentObcy"
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
