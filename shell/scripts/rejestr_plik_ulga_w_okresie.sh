#!/bin/bash
# A payment made after its invoice's bad-debt relief within the period of one register file: the
# file carries what was paid by the relief's day, names the later payment with its day and amount,
# and a second company that imports the file and records that payment gets the same relief and the
# same correction after payment, in the same months. A company of its own (`init`) imports DATA (a
# sale 1/FS/2025 of 10.06.2025, 1000 / 230, due 24.06.2025), relieves it in its VAT-7 (20) of
# 09/2025 ("Generuj pozycje" on 30.09.2025, its documents dated that day), records 615 paid on
# 15.12.2025 and takes that share back ("Korekta dokumentu"); the file of 2025 is then written and
# imported into a second `init` company, which records the payment the warning names and does the
# same steps.
#
#   rejestr_plik_ulga_w_okresie.sh HYK DB DATA "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 data=$3 expect=$4 unexpected=${5:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
. "$(dirname "$0")/uruchom_hyk.sh"
# NAME DB OUT FILE: a new company whose register imports FILE.
firma() {
    run "$1-init" --db "$2" init
    folder "$2" "$3"
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$4" >"$dir/$1-import.txt"
    run "$1-import" --db "$2" --script "$dir/$1-import.txt" LISTAREJESTRVAT 0 0 0
    grep -E 'Zaimportowano dokumentów' "$dir/$1-import.out" | sed "s/^/$1: /"
}
zaplata() {   # NAME DB: 615 of the sale paid on 15.12.2025
    printf 'type ?VATRok 2025\ntype ?VATMiesiac 6\nselect ?Rejestr SPRZ\nset ?Lista:Flt:Platnosc on\nselect ?Lista:Flt:PlatnoscRodzaj:Drop Nierozliczone\nselect ?BrowseQueue 1\npress ?TRPView:Button\nanswer 615.00\nanswer 15.12.2025\nclose\n' >"$dir/$1-zaplata.txt"
    run "$1-zaplata" --db "$2" --script "$dir/$1-zaplata.txt" LISTAREJESTRVAT 0 0 0
}
# NAME DB: the relief of 09/2025: its positions generated on 30.09.2025 and its documents dated so.
ulga() {
    printf 'select ?CurrentTab 1\npress ?PopupCheck\nmenu VAT720\ntype ?PON:Miesiac 9\ntype ?PON:Rok 2025\npress ?PrzeliczButton\nselect ?CurrentTab 4\nselect ?VAT7:Liczba_195 1\nselect ?CurrentTab 10\ntype ?dZDNaDzien 30.09.2025\npress ?btnPrzelczVATZD\npress ?Cli_Zapisz\nclose\n' >"$dir/$1-vat7.txt"
    run "$1-vat7" --db "$2" --script "$dir/$1-vat7.txt" VAT7LISTA
    q "$2" "SELECT '$1: pozycja ' || PED_NrFaktury || ' ' || (SELECT printf('%.2f / %.2f', sum(PEV_Netto), sum(PEV_Vat)) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = PED_PONNumer AND PEV_PEDLp = PED_Lp) FROM HYK.PodElemDok"
    run "$1-dokumenty" --db "$2" VAT7_ZD_GENERUJDOKHANDLOWE "$(q "$2" "SELECT ifnull(max(PED_PONNumer), 0) FROM HYK.PodElemDok")" 0 82091 SPRZ 1 0
}
# NAME DB: "Korekta dokumentu" on the relief after the payment of 15.12.2025; the relief documents
# the register then holds.
korekta() {
    printf 'select ?CurrentTab 10\nselect ?CurrentTabZD 1\npress Korekty w rejestrze VAT\nselect ?List 1\npress ?ButtonKorekta\nanswer 15.12.2025\nanswer 615.00\nclose\nclose\n' >"$dir/$1-korekta.txt"
    run "$1-korekta" --db "$2" --script "$dir/$1-korekta.txt" VAT_7 --podnag "$(q "$2" "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = 2768")" --request 2
    grep -E '^\? pick "Kwota|^! \[(30414|2861)\]' "$dir/$1-korekta.out" | sed "s/^/$1: /"
    q "$2" "SELECT '$1: ulga ' || TRN_VatMiesiac || '/' || TRN_VatRok || ' ' || printf('%.2f / %.2f', TRN_NettoR, TRN_VatR) FROM HYK.TraNag WHERE TRN_TrNTyp = 35 ORDER BY TRN_GIDNumer"
}
# NAME DB MONTH: the company's VAT-7 (20) of MONTH/2025 computed and saved (the one of the relief's
# month, made with its notification, computed again now that its relief documents stand); its boxes
# other than 0, the filling date left out.
zwrot() {
    local id
    id=$(q "$2" "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_TypPodatku = 1 AND PON_Rok = 2025 AND PON_Miesiac = $3")
    if [ "$id" = 0 ]; then
        printf 'select ?CurrentTab 1\npress ?PopupCheck\nmenu VAT720\ntype ?PON:Miesiac %s\ntype ?PON:Rok 2025\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n' "$3" >"$dir/$1-zwrot$3.txt"
        run "$1-zwrot$3" --db "$2" --script "$dir/$1-zwrot$3.txt" VAT7LISTA
    else
        printf 'select ?CurrentTab 1\npress ?PrzeliczButton\npress ?Cli_Zapisz\n' >"$dir/$1-zwrot$3.txt"
        run "$1-zwrot$3" --db "$2" --script "$dir/$1-zwrot$3.txt" VAT_7 --podnag "$id" --request 2
    fi
    echo "$1: VAT-7 $3/2025: $(q "$2" "SELECT group_concat(POE_Pozycja || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_Pozycja, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = (SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_TypPodatku = 1 AND PON_Rok = 2025 AND PON_Miesiac = $3) AND POE_KwotaL <> 0 AND POE_Pozycja <> 75 ORDER BY POE_Pozycja)")"
}
a="$dir/a.db" b="$dir/b.db" outa="$dir/a-pliki" outb="$dir/b-pliki"
mkdir -p "$outa" "$outb"
{
    firma a "$a" "$outa" "$data"
    ulga a "$a"
    zaplata a "$a"
    korekta a "$a"
    zwrot a "$a" 9
    zwrot a "$a" 12
    run plik --db "$a" REJVAT2COMMA 1 0 '*' 2025 0 0 ""
    grep -E '^! \[(2862|8094)\] (Zapłaty|Zapisano)' "$dir/plik.out" | sed 's/^/plik: /'
    echo "plik: pole 41: $(cut -d, -f6,41 "$outa/vat_r.txt" | tr '\n' ' ')"
    # The second company records the payment the warning names before its relief: the positions
    # are as at their day all the same.
    firma b "$b" "$outb" "$outa/vat_r.txt"
    zaplata b "$b"
    ulga b "$b"
    korekta b "$b"
    zwrot b "$b" 12
    zwrot b "$b" 9
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
