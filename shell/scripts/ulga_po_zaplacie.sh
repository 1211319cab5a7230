#!/bin/bash
# A relieved invoice paid after its bad-debt relief: the payment recorded in the register window,
# then "Korekta dokumentu" on the relief document in the list of the VAT-ZD attachment's
# corrections ("Korekty w rejestrze VAT" on the return's VAT-ZD tab) takes the paid share back
# into the tax base in the period of the payment.
#
# Creditor (the sample): the November 2026 relief of FS-22/08/2026 (KZDS-1/11/2026, 5000 / 1000 over
# 23 % and 8 %) generated; 3000 of the invoice's 6000 paid on 15.01.2027: the correction proposes
# that day and 3000 and makes KZDS-1/01/2027 (+2500 / +500); an amount above what remains of the
# relief, a day before the relief and a failed write are refused and store nothing; the rest paid on 10.02.2027
# gives KZDS-1/02/2027 with exactly the remainder; a further correction is refused. January's
# JPK_V7M, made on the JPK list and written, carries the correction's row with the mark of the
# relief's correction and its sums in the declaration part.
# Creditor (a quarterly company): July's three sales of SPRZEDAZ relieved in October
# (KZDS-1..3/10/2026), 1/FS/2026 paid in full on 10.12.2026 and corrected: the fourth quarter's
# JPK_V7K has the reduction of the three in P_68 / P_69 (-23000 / -5290) while its rate boxes net the
# increase (P_19 -13000).
# Debtor (a quarterly company): the relief of the unpaid purchase ZK 5/2026 (KZDZ-1/12/2026) and
# its payment on 12.01.2027: the correction KZDZ-1/01/2027 (+500 / +115) is January's purchase
# row in K_47; the older form with the box of art. 89b ust. 4 asks at acceptance while the box does
# not say so.
# Printed: the prompts and messages, the stored correction documents, the JPK rows.
#
#   ulga_po_zaplacie.sh HYK DB SPRZEDAZ ZAKUP "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 sprzedaz=$3 zakup=$4 expect=$5 unexpected=${6:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
s=$(dirname "$0")
run() {   # NAME ARGS...: hyk ARGS, its output in $dir/NAME.out
    local n=$1
    shift
    timeout 120 "$hyk" "$@" </dev/null >"$dir/$n.out" 2>&1 || { cat "$dir/$n.out" >&6; fail "$n"; }
}
q() { timeout 60 "$hyk" --db "$1" sql "$2" </dev/null | tail -n +2; }
komunikaty() { grep -E '^\? pick|^! |^\? \[|^\[|KZD[SZ]-' "$dir/$1.out" | grep -v '30560' | sed "s/^/$1: /"; }
# The register's unsettled payments of MONTH in REGISTER, the first one paid AMOUNT on DAY.
zaplata() {   # NAME DB MONTH REGISTER AMOUNT DAY
    # A day after the program's date is asked about once more.
    local po=
    [ "$(echo "$6" | awk -F. '{print $3 $2 $1}')" \> "$(echo "${HYK_DZIS:-$(date +%F)}" | tr -d -)" ] && po='answer Tak\n'
    printf "type ?VATRok 2026\\ntype ?VATMiesiac %s\\nselect ?Rejestr %s\\nset ?Lista:Flt:Platnosc on\\nselect ?Lista:Flt:PlatnoscRodzaj:Drop Nierozliczone\\nselect ?BrowseQueue 1\\npress ?TRPView:Button\\nanswer %s\\nanswer %s\\n${po}close\\n" \
        "$3" "$4" "$5" "$6" >"$dir/$1.txt"
    run "$1" --db "$2" --script "$dir/$1.txt" LISTAREJESTRVAT 0 0 0
}
# "Korekta dokumentu" on the first relief document of the return's VAT-ZD side, the answers given.
korekta() {   # NAME DB RETURN SIDE-TAB ANSWER...
    local n=$1 b=$2 id=$3 tab=$4
    shift 4
    {
        printf 'select ?CurrentTab 10\nselect ?CurrentTabZD %s\npress Korekty w rejestrze VAT\nselect ?List 1\npress ?ButtonKorekta\n' "$tab"
        for a in "$@"; do printf 'answer %s\n' "$a"; done
        printf 'close\nclose\n'
    } >"$dir/$n.txt"
    run "$n" --db "$b" --script "$dir/$n.txt" VAT_7 --podnag "$id" --request 2
    komunikaty "$n"
}
dokumenty() {   # DB TRN-TYPE NET VAT
    q "$1" "SELECT 'dokument ' || TRN_VatRok || '/' || TRN_VatMiesiac || ' ' || printf('%.2f', $3) || ' / ' || printf('%.2f', $4) || ' koryguje ' || TRN_ZwrNumer || ', obcy ' || TRN_DokumentObcy || ', zalacznik ' || TRN_VatZDPeDNumer FROM HYK.TraNag WHERE TRN_TrNTyp = $2 ORDER BY TRN_GIDNumer"
}
{
    echo "== wierzyciel =="
    baza_demo
    run ulga --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
    zaplata zaplata1 "$db" 8 SPRZ 3000.00 15.01.2027
    korekta k1 "$db" 9009 1 15.01.2027 3000.00
    korekta k2 "$db" 9009 1 15.01.2027 3000.01
    korekta k3 "$db" 9009 1 31.10.2026
    # A write that fails (a file-size limit the database's log passes) stores nothing and says so.
    # (3000 was taken back by k1: more than paid is asked about first.)
    (ulimit -f 64 && korekta kio "$db" 9009 1 15.01.2027 3000.00 Tak)
    q "$db" "SELECT 'dokumentow po odmowach: ' || count(*) FROM HYK.TraNag WHERE TRN_TrNTyp = 35"
    dokumenty "$db" 35 TRN_NettoR TRN_VatR
    zaplata zaplata2 "$db" 8 SPRZ 3000.00 10.02.2027
    korekta k4 "$db" 9009 1 10.02.2027 3000.00
    korekta k5 "$db" 9009 1
    dokumenty "$db" 35 TRN_NettoR TRN_VatR
    q "$db" "SELECT 'linia ' || TRN_VatMiesiac || ' ' || printf('%.0f', TRV_StawkaPod) || '%: ' || printf('%.2f', TRV_NettoR) || ' / ' || printf('%.2f', TRV_VatR) || ' okres ' || TRV_DeklRok || '/' || TRV_DeklMiesiac FROM HYK.TraNag JOIN HYK.TraVat ON TRV_GIDTyp = TRN_GIDTyp AND TRV_GIDNumer = TRN_GIDNumer WHERE TRN_TrNTyp = 35 AND TRN_ZwrNumer <> 0 ORDER BY TRN_GIDNumer, TRV_StawkaPod"
    printf 'type ?lRok 2027\ntype ?lMiesiac 1\npress ?PopupCheck\nmenu JPK_V7M wersja 1\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n' >"$dir/jpk.txt"
    run jpk --db "$db" --script "$dir/jpk.txt" PONLISTAJPK 0
    id=$(q "$db" "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606 AND PON_Rok = 2027 AND PON_Miesiac = 1")
    [ -n "$id" ] || { cat "$dir/jpk.out"; fail "no JPK_V7M of 01/2027"; }
    run plik --db "$db" JPKGeneracjaXML "$id" 0 "$dir/jpk.xml" || true
    grep -E '^\[E\]|result:' "$dir/plik.out"
    # The sales rows, one line each, and the declaration's boxes of the corrections' rates.
    tr -d '\r\n\t' <"$dir/jpk.xml" | grep -o '<SprzedazWiersz>.*</SprzedazWiersz>' | sed 's|</SprzedazWiersz>|&\n|g' |
        sed -E 's|<[^>]*KodKraju[^>]*>[^<]*</[^>]*>||g; s|<([A-Za-z_0-9]+)>([^<]*)</\1>|\1=\2 |g; s|</?SprzedazWiersz>||g; /^$/d; s|^|wiersz: |'
    for p in P_17 P_18 P_19 P_20 P_38; do grep -o "<$p>[^<]*</$p>" "$dir/jpk.xml"; done
    grep -qE "<P_6[89]>" "$dir/jpk.xml" || echo "styczen: bez P_68 i P_69"
    echo "== wierzyciel kwartalnie =="
    # The relief and the payment in one quarter: P_68 and P_69 are the reductions alone.
    kw="$dir/kw.db"
    run initkw --db "$kw" init kwartalnie
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$sprzedaz" >"$dir/importkw.txt"
    run importkw --db "$kw" --script "$dir/importkw.txt" LISTAREJESTRVAT 0 0 0
    printf 'select ?sTypDeklaracji VAT-7K\nmenu VAT7K14\ntype ?PON:Miesiac 4\ntype ?PON:Rok 2026\npress ?PrzeliczButton\nselect ?CurrentTab 4\nselect ?VAT7:Liczba_195 1\nselect ?CurrentTab 10\npress ?btnPrzelczVATZD\nselect ?sZDStatus Zaakceptowana\nselect ?ListZDTypKor Pojedynczo\npress ?Cli_Zapisz\nclose\n' >"$dir/vat7kw.txt"
    run vat7kw --db "$kw" --script "$dir/vat7kw.txt" VAT7LISTA
    idkw=$(q "$kw" "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 4")
    printf 'select ?CurrentTab 10\ntype ?dZDNaDzien_Kor 31.10.2026\npress ?btnWZDGenerujKorVat\nclose\nanswer Nie\n' >"$dir/ulgakw.txt"
    run ulgakw --db "$kw" --script "$dir/ulgakw.txt" VAT_7 --podnag "$idkw" --request 2
    zaplata zaplatakw "$kw" 7 SPRZ 12300.00 10.12.2026
    korekta kkw "$kw" "$idkw" 1 10.12.2026 12300.00
    printf 'type ?lRok 2026\ntype ?lMiesiac 12\npress ?PopupCheck\nmenu JPK_V7K wersja 1\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n' >"$dir/jpkkw.txt"
    run jpkkw --db "$kw" --script "$dir/jpkkw.txt" PONLISTAJPK 0
    idj=$(q "$kw" "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 607 AND PON_Rok = 2026 AND PON_Miesiac = 12")
    [ -n "$idj" ] || { cat "$dir/jpkkw.out" >&6; fail "no JPK_V7K of Q4 2026"; }
    run plikkw --db "$kw" JPKGeneracjaXML "$idj" 0 "$dir/jpkkw.xml" || true
    grep -E '^\[E\]|result:' "$dir/plikkw.out" | sed 's/^/kwartal: /'
    for p in P_19 P_20 P_68 P_69; do grep -o "<$p>[^<]*</$p>" "$dir/jpkkw.xml" | sed 's/^/kwartal: /'; done
    echo "== dluznik =="
    k="$dir/k.db"
    run init --db "$k" init kwartalnie
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$zakup" >"$dir/import.txt"
    run import --db "$k" --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0
    run vat7k --db "$k" --script "$s/zd_dluznik_dowod_7k.txt" VAT7LISTA
    idk=$(q "$k" "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 4")
    run ulgak --db "$k" --script "$s/zd_dluznik_dowod.txt" VAT_7 --podnag "$idk" --request 2
    zaplata zaplatak "$k" 7 ZAKUP 615.00 12.01.2027
    korekta kk "$k" "$idk" 2 12.01.2027 615.00
    dokumenty "$k" 34 TRN_NettoP TRN_VatP
    q "$k" "exec HYK.JPK_V7M_Ewidencja 1009, 2027, 1, 100" | awk -F'\t' '{print "zakup: " $5 " " $6 " K_46=" $15 " K_47=" $16}'
    # A form with the box of art. 89b ust. 4 (VAT-7K (8)) for the quarter of the increase: accepted
    # with the box not "tak", it asks first ("Nie": nothing filed). Only the older forms have the box,
    # and a new one typed for 2027 opens in the version of 2027: the quarter's header is stored in
    # that older form (as another program could have left it) and opened from the list.
    q "$k" "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Numer, PON_Status, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 77800, PON_TypPodatku, 2027, 1, 8, 1, 0, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDNumer = $idk" >/dev/null
    printf 'press ?PrzeliczButton\nselect ?sStatus Zaakceptowana\nanswer Nie\nclose\nanswer Nie\n' >"$dir/vat7k8.txt"
    timeout 120 "$hyk" --db "$k" --script "$dir/vat7k8.txt" VAT_7 --podnag 77800 --request 2 </dev/null >"$dir/vat7k8.out" 2>&1
    grep -E '^\? \[30468\]' "$dir/vat7k8.out" | sed 's/^/vat7k8: /'
    q "$k" "SELECT 'vat7k8 zlozonych: ' || count(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Rok = 2027 AND PON_Status IN (1, 2)"
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
