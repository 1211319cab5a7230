#!/bin/bash
# The stock-taking tax (VAT-7 box 36, the JPK_V7M's P_33) entered as docs/import.md gives it, in a
# new company (`init`): the remanent's internal sale (FW) of October 2026 imported from
# spis_z_natury.dane, its VAT line marked as the stock-taking's with the `sql` command, then the
# VAT-7 computation of the month, and the month's JPK_V7M made on the JPK list and written. The
# runner prints the computation's rows of box 36, the file's K_33 cells, P_33 and PodatekNalezny,
# so that the file's rows carry the box and its control sum counts it.
#
#   spis_z_natury.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 expect=$3 unexpected=${4:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
krok() {   # NAZWA ARGS...: one command of hyk, its output kept in $dir/NAZWA.out
    local nazwa=$1
    shift
    timeout 60 "$hyk" --db "$db" "$@" </dev/null >"$dir/$nazwa.out" 2>&1 || { cat "$dir/$nazwa.out"; fail "$nazwa"; }
}
krok init init
printf 'type ?VATRok 2026\ntype ?VATMiesiac 10\npress ?ImportButton\nanswer %s\nclose\n' \
    "$(dirname "$0")/spis_z_natury.dane" >"$dir/import.txt"
krok import --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0
krok oznaczenie sql "update HYK.TraVat set TRV_VatNalOd = 1 where TRV_GIDTyp = 2036 and TRV_GIDNumer in (select TRN_GIDNumer from HYK.TraNag where TRN_DokumentObcy = 'SPIS 1/10/2026')"
krok vat7 OBLICZVAT7 2026 10
printf 'type ?lRok 2026\ntype ?lMiesiac 10\npress ?PopupCheck\nmenu JPK_V7M wersja 1\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n' >"$dir/jpk.txt"
krok jpk --script "$dir/jpk.txt" PONLISTAJPK 0
id=$(timeout 60 "$hyk" --db "$db" sql "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606" </dev/null | tail -n 1)
krok plik JPKGeneracjaXML "$id" 0 "$dir/jpk.xml"
{
    grep -E '^(Zaimportowano|.*Zaimportowano dokumentów)' "$dir/import.out" | sed 's/^ *//'
    # The computation's rows: POZYCJA ID FLAGAVAT STAWKA NETTO VAT (116 box 36, 167 its tax).
    awk -F'\t' '$2 == 116 || $2 == 167 { print "vat7 " $2 ": netto " $5 " vat " $6 }' "$dir/vat7.out"
    grep -o '<K_33>[^<]*</K_33>\|<P_33>[^<]*</P_33>\|<PodatekNalezny>[^<]*</PodatekNalezny>' "$dir/jpk.xml"
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
