#!/bin/bash
# What was paid, recorded where the user records it, and the bad-debt relief that follows it, in a
# natural person's quarterly company and in a second company made from its register file. July's
# three sales of DATA (1/FS/2026 12300, 2/FS/2026 6150, 3/FS/2026 9840, due in July, so that their
# 90th day falls in the fourth quarter) are imported; 1/FS/2026 is paid in full and 2/FS/2026 in
# part (2460) through the register window's payment command (the payments filter of unsettled
# payments, "Zmień płatność": the amount and the day asked); the VAT-7K (14) of the fourth quarter
# generates its VAT-ZD positions ("Generuj pozycje"). The register file of 2026 (it carries what was
# paid by the end of its period: the August payment is after July's) is then written and imported
# into a new company of the same kind, whose VAT-7K (14) generates its positions too.
# Printed: each company's payments left (the register window's rows after the payments) and the
# relief's sums by document and in total.
#
#   zaplata_ulgi.sh HYK DB DATA "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 data=$3 expect=$4 unexpected=${5:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
. "$(dirname "$0")/uruchom_hyk.sh"
firma() {   # DB OUT
    run init --db "$1" init kwartalnie
    run osoba --db "$1" sql "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Akronim = 'KOWALSKI', FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = '1980-05-17', FRM_Pesel = '80051712345' WHERE FRM_Pozycja = 1"
    folder "$1" "$2"
}
import() {   # NAME DB FILE
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$3" >"$dir/$1-import.txt"
    run "$1-import" --db "$2" --script "$dir/$1-import.txt" LISTAREJESTRVAT 0 0 0
    grep -E 'Zaimportowano dokumentów' "$dir/$1-import.out"
}
# The fourth quarter's VAT-7K (14) with its notification: its creditor positions generated, saved.
ulga() {   # NAME DB
    printf 'select ?sTypDeklaracji VAT-7K\nmenu VAT7K14\ntype ?PON:Miesiac 4\ntype ?PON:Rok 2026\npress ?PrzeliczButton\nselect ?CurrentTab 4\nselect ?VAT7:Liczba_195 1\nselect ?CurrentTab 10\npress ?btnPrzelczVATZD\npress ?Cli_Zapisz\nclose\n' >"$dir/$1-vat7.txt"
    run "$1-vat7" --db "$2" --script "$dir/$1-vat7.txt" VAT7LISTA
    local z="FROM HYK.PodElemDok D JOIN HYK.PodElemDokVat V ON V.PEV_PONNumer = D.PED_PONNumer AND V.PEV_PEDLp = D.PED_Lp JOIN HYK.PodNag Z ON Z.PON_GIDNumer = D.PED_PONNumer AND Z.PON_GIDTyp = 7714 JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna AND G.PON_GIDTyp = 7696 AND G.PON_Rok = 2026 AND G.PON_Miesiac = 4"
    q "$2" "SELECT '$1: ulga ' || D.PED_NrFaktury || ' ' || printf('%.2f', sum(V.PEV_Netto)) || ' / ' || printf('%.2f', sum(V.PEV_Vat)) $z GROUP BY D.PED_NrFaktury ORDER BY D.PED_NrFaktury"
    q "$2" "SELECT '$1: ulga razem ' || printf('%.2f', ifnull(sum(V.PEV_Netto), 0)) || ' / ' || printf('%.2f', ifnull(sum(V.PEV_Vat), 0)) $z"
}
pozostaje() {   # NAME DB
    q "$2" "SELECT '$1: płatność ' || N.TRN_DokumentObcy || ' pozostaje ' || printf('%.2f', P.TRP_Pozostaje) FROM HYK.TraNag N JOIN HYK.TraPlat P ON P.TRP_GIDTyp = N.TRN_GIDTyp AND P.TRP_GIDNumer = N.TRN_GIDNumer WHERE N.TRN_VatRejestr = 'SPRZ' ORDER BY N.TRN_DokumentObcy"
}
a="$dir/a.db" b="$dir/b.db" outa="$dir/a-pliki" outb="$dir/b-pliki"
mkdir -p "$outa" "$outb"
{
    echo "== pierwsza firma =="
    firma "$a" "$outa"
    import a "$a" "$data"
    # 1/FS/2026 paid in full (the amount proposed), then 2/FS/2026, now the list's first unsettled
    # payment, in part.
    cat >"$dir/a-platnosci.txt" <<'K'
type ?VATRok 2026
type ?VATMiesiac 7
select ?Rejestr SPRZ
set ?Lista:Flt:Platnosc on
select ?Lista:Flt:PlatnoscRodzaj:Drop Nierozliczone
select ?BrowseQueue 1
press ?TRPView:Button
answer 12300.00
answer 20.07.2026
select ?BrowseQueue 1
press ?TRPView:Button
answer 2460,00
answer 10.08.2026
show
close
K
    run a-platnosci --db "$a" --script "$dir/a-platnosci.txt" LISTAREJESTRVAT 0 0 0
    grep -E '^\? pick' "$dir/a-platnosci.out" | sed 's/^/a: /'
    pozostaje a "$a"
    ulga a "$a"
    run a-rejestr --db "$a" REJVAT2COMMA 1 0 '*' 2026 0 0 ""
    [ -f "$outa/vat_r.txt" ] || { cat "$dir/a-rejestr.out"; fail "no register file written"; }
    echo "plik rejestru, pole 41: $(cut -d, -f6,41 "$outa/vat_r.txt" | tr '\n' ' ')"
    echo "== druga firma =="
    firma "$b" "$outb"
    import b "$b" "$outa/vat_r.txt"
    pozostaje b "$b"
    ulga b "$b"
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
