#!/bin/bash
# The bad-debt relief as at its day, on the sample: what was unpaid on a day counts, not what was
# paid since, and what one relief takes back is read again where it is written.
#  - An invoice paid in full before the relief's day gets no relief document: the position is named
#    and left out, nothing is stored.
#  - A payment recorded after the VAT-ZD tab's "Na dzień" does not take the invoice off the
#    positions, and the documents dated before that payment still relieve it.
#  - Two windows on one relief's later-payment correction: A waits at its amount while B takes the
#    payment back; A's save then reads what remains again and is refused by name; one correction.
#  - The acceptance's questions hold no lock: a payment recorded while one waits is stored, and the
#    acceptance then asks about the position the payment lowered.
#  - An invoice lowered by an imported correction is relieved by what remains of its corrected gross.
#  - Two runs of the relief service at once make one relief document.
# Printed: the messages, the stored positions and documents.
#
#   ulga_na_dzien.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 expect=$3 unexpected=${4:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
run() {   # NAME ARGS...: hyk ARGS, its output in $dir/NAME.out
    local n=$1
    shift
    timeout 120 "$hyk" "$@" </dev/null >"$dir/$n.out" 2>&1 || true
}
q() { timeout 60 "$hyk" --db "$db" sql "$1" </dev/null | tail -n +2; }
# A session fed through a FIFO prompts ("> ") before what it prints.
komunikaty() { sed 's/^\(> \)*//' "$dir/$1.out" | grep -E '^\? pick|^! |^\? \[|\[E\]|^result' | grep -v '30560' | sed "s/^/$1: /"; }
# The first unsettled payment of MONTH in SPRZ paid AMOUNT on DAY (a day after the program's date
# is confirmed).
zaplata() {   # NAME MONTH AMOUNT DAY
    local po=
    [ "$(echo "$4" | awk -F. '{print $3 $2 $1}')" \> "$(echo "${HYK_DZIS:-$(date +%F)}" | tr -d -)" ] && po='answer Tak\n'
    printf "type ?VATRok 2026\\ntype ?VATMiesiac %s\\nselect ?Rejestr SPRZ\\nset ?Lista:Flt:Platnosc on\\nselect ?Lista:Flt:PlatnoscRodzaj:Drop Nierozliczone\\nselect ?BrowseQueue 1\\npress ?TRPView:Button\\nanswer %s\\nanswer %s\\n${po}close\\n" \
        "$2" "$3" "$4" >"$dir/$1.txt"
    run "$1" --db "$db" --script "$dir/$1.txt" LISTAREJESTRVAT 0 0 0
    komunikaty "$1"
}
otwarcieKorekty='select ?CurrentTab 10\nselect ?CurrentTabZD 1\npress Korekty w rejestrze VAT\nselect ?List 1\npress ?ButtonKorekta\n'
dokumenty() {
    q "SELECT 'dokument ' || TRN_VatRok || '/' || TRN_VatMiesiac || ' ' || printf('%.2f', TRN_NettoR) || ' / ' || printf('%.2f', TRN_VatR) || ' koryguje ' || TRN_ZwrNumer || ', zalacznik ' || TRN_VatZDPeDNumer FROM HYK.TraNag WHERE TRN_TrNTyp = 35 ORDER BY TRN_GIDNumer"
    q "SELECT 'dokumentow ulgi: ' || count(*) FROM HYK.TraNag WHERE TRN_TrNTyp = 35"
}
# Window A on the demo's November return, fed through a FIFO: COMMANDS sent, then A waits until
# its output holds TEXT (its open question).
oknoA() {   # COMMANDS TEXT
    rm -f "$dir/a.in"
    mkfifo "$dir/a.in" || fail "mkfifo"
    timeout 120 "$hyk" --db "$db" VAT_7 --podnag 9009 --request 2 <"$dir/a.in" >"$dir/a.out" 2>&1 &
    apid=$!
    exec 7>"$dir/a.in"
    printf "$1" >&7
    for _ in $(seq 600); do
        grep -q "$2" "$dir/a.out" && return 0
        kill -0 "$apid" 2>/dev/null || break
        sleep 0.1
    done
    cat "$dir/a.out" >&6
    fail "window A did not reach: $2"
}
# A's last COMMANDS, its end, and its messages.
oknoAKoniec() {   # COMMANDS
    printf "$1" >&7
    exec 7>&-
    wait "$apid"
    apid=
    cp "$dir/a.out" "$dir/a"
}
{
    echo "== zaplacona przed ulga =="
    baza_demo
    zaplata zaplata "8" 6000.00 01.09.2026
    run ulga --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
    komunikaty ulga
    dokumenty

    echo "== faktura usunieta =="
    # Another program deleted the invoice's payment line after its position was made.
    baza_demo
    q "DELETE FROM HYK.TraPlat WHERE EXISTS (SELECT 1 FROM HYK.PodElemDok D WHERE D.PED_PONNumer = 9019 AND D.PED_TRPTyp = TRP_GIDTyp AND D.PED_TRPNumer = TRP_GIDNumer AND D.PED_TRPLp = TRP_GIDLp)"
    run ulga --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
    komunikaty ulga
    dokumenty

    echo "== zaplata po dniu pozycji =="
    baza_demo
    zaplata zaplata "9" 12287.70 20.01.2027
    printf 'select ?CurrentTab 1\npress ?PopupCheck\nmenu VAT720\ntype ?PON:Miesiac 12\ntype ?PON:Rok 2026\npress ?PrzeliczButton\nselect ?CurrentTab 4\nselect ?VAT7:Liczba_195 1\nselect ?CurrentTab 10\ntype ?dZDNaDzien 31.12.2026\npress ?btnPrzelczVATZD\npress ?Cli_Zapisz\nclose\n' >"$dir/vat7.txt"
    run vat7 --db "$db" --script "$dir/vat7.txt" VAT7LISTA
    grep -E '^hyk' "$dir/vat7.out"
    zal=$(q "SELECT max(PED_PONNumer) FROM HYK.PodElemDok WHERE PED_NrFaktury = 'FS-12/09/2026'")
    q "SELECT 'pozycja ' || PED_NrFaktury || ' ' || (SELECT printf('%.2f / %.2f', sum(PEV_Netto), sum(PEV_Vat)) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = PED_PONNumer AND PEV_PEDLp = PED_Lp) FROM HYK.PodElemDok WHERE PED_PONNumer <> 9019"
    # Dated 31.12.2026, before the payment of 20.01.2027: the relief stands for December.
    run ulga2 --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE "${zal:-0}" 0 82548 SPRZ 1 0
    komunikaty ulga2
    dokumenty

    echo "== dwa okna jednej korekty =="
    baza_demo
    run ulga --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
    zaplata zaplata "8" 3000.00 15.01.2027
    oknoA "${otwarcieKorekty}answer 15.01.2027\n" 'Kwota brutto korekty'
    printf "${otwarcieKorekty}answer 15.01.2027\nanswer 3000.00\nclose\nclose\n" >"$dir/b.txt"
    run b --db "$db" --script "$dir/b.txt" VAT_7 --podnag 9009 --request 2
    komunikaty b
    oknoAKoniec 'answer 3000.00\nclose\nclose\n'
    komunikaty a
    dokumenty

    echo "== pytanie akceptacji bez blokady =="
    # A waits at the acceptance's first question (the notification without documents); B records
    # a payment meanwhile, which is stored at once; A's acceptance then asks about the position the
    # payment lowered, and "Nie" files nothing.
    baza_demo
    oknoA 'select ?CurrentTab 1\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\n' '30468\] Zawiadomienie VAT-ZD numer 1 ma 1 z 1'
    zaplata zaplata "8" 3000.00 15.01.2027
    q "SELECT 'podczas pytania pozostaje ' || printf('%.2f', P.TRP_Pozostaje) FROM HYK.TraPlat P JOIN HYK.PodElemDok D ON D.PED_TRPTyp = P.TRP_GIDTyp AND D.PED_TRPNumer = P.TRP_GIDNumer AND D.PED_TRPLp = P.TRP_GIDLp WHERE D.PED_PONNumer = 9019"
    oknoAKoniec 'answer Tak\nanswer Nie\nclose\nanswer Nie\n'
    komunikaty a | grep -v 'ma 1 z 1'
    q "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9009"

    echo "== po odmowie nastepny krok =="
    # The refusal leaves the window as it was: the positions generated again in it on the payment
    # (3000 of 6000 remains) and the acceptance made again go through.
    baza_demo
    zaplata zaplata "8" 3000.00 15.01.2027
    printf 'select ?CurrentTab 1\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\nanswer Tak\nanswer Nie\nselect ?CurrentTab 10\npress ?btnPrzelczVATZD\nselect ?CurrentTab 1\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\nanswer Tak\npress ?Cli_Zapisz\n' >"$dir/nastepny.txt"
    run nastepny --db "$db" --script "$dir/nastepny.txt" VAT_7 --podnag 9009 --request 2
    komunikaty nastepny | grep -o 'nastepny: ? \[30468\] Zawiadomienie VAT-ZD numer 1 ma [^:]*'
    q "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9009"
    q "SELECT 'pozycja ' || PED_NrFaktury || ' ' || (SELECT printf('%.2f / %.2f', sum(PEV_Netto), sum(PEV_Vat)) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = PED_PONNumer AND PEV_PEDLp = PED_Lp) FROM HYK.PodElemDok WHERE PED_PONNumer = 9019"

    echo "== faktura skorygowana =="
    # FS-22/08/2026 (9000 gross, 3000 paid) corrected to 4500 gross by an imported correction that
    # names it by the number the register file gives it: its bad debt is 1500 gross.
    baza_demo
    printf 'type ?VATRok 2026\ntype ?VATMiesiac 8\nselect ?Rejestr SPRZ\nclick ?EksportButton ctrl\nclose\n' >"$dir/eksport.txt"
    (cd "$dir" && timeout 60 "$hyk" --db "$db" --script eksport.txt LISTAREJESTRVAT 0 0 0 </dev/null >eksport.out 2>&1)
    plik=$(grep -o 'Zapisano plik rejestru VAT: [^ ]*' "$dir/eksport.out" | sed 's/.*: //')
    [ -f "$dir/$plik" ] || { cat "$dir/eksport.out" >&6; fail "no register file"; }
    LC_ALL=C grep '^39,SPRZ,' "$dir/$plik" | LC_ALL=C awk -F, -v OFS=, '{ $1 = 900; $3 = $4 = $39 = "26/11/20"; $6 = "22K/FS/";
        $7 = "22/FS/"; $9 = 1; $40 = "-4500.00"; $41 = "0.00"; if ($62 == "23.00") { $63 = "-3000.00"; $64 = "-690.00" }
        else { $63 = "-750.00"; $64 = "-60.00" } print }' >"$dir/korekta.txt"
    printf 'type ?VATRok 2026\ntype ?VATMiesiac 11\npress ?ImportButton\nanswer %s\nclose\n' "$dir/korekta.txt" >"$dir/import.txt"
    run import --db "$db" --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0
    grep -o 'Zaimportowano: [^ ]*' "$dir/import.out"
    q "SELECT 'korekta koryguje ' || K.TRN_ZwrNumer FROM HYK.TraNag K WHERE K.TRN_Data2 = 82507 AND K.TRN_TrNTyp <> 35"
    printf 'select ?CurrentTab 10\npress ?btnPrzelczVATZD\npress ?Cli_Zapisz\n' >"$dir/pozycje.txt"
    run pozycje --db "$db" --script "$dir/pozycje.txt" VAT_7 --podnag 9009 --request 2
    q "SELECT 'pozycja ' || PED_NrFaktury || ' ' || (SELECT printf('%.2f / %.2f', sum(PEV_Netto), sum(PEV_Vat)) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = PED_PONNumer AND PEV_PEDLp = PED_Lp) FROM HYK.PodElemDok WHERE PED_PONNumer = 9019"
    run ulga --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
    dokumenty

    echo "== dwa przebiegi naraz =="
    baza_demo
    timeout 120 "$hyk" --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0 </dev/null >"$dir/r1.out" 2>&1 &
    p1=$!
    timeout 120 "$hyk" --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0 </dev/null >"$dir/r2.out" 2>&1 &
    p2=$!
    wait "$p1" "$p2"
    cat "$dir/r1.out" "$dir/r2.out" | grep -E 'już istnieje|Wygenerowano' | sed 's/^ *//' | sort
    dokumenty

    echo "== korekta bez dokumentu ulgi =="
    # The relief taken back in part after a payment, then the relief document deleted by another
    # program: the relief made again would stand beside the correction that still took the share back.
    baza_demo
    run ulga --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
    zaplata zaplata "8" 3000.00 15.01.2027
    printf "${otwarcieKorekty}answer 15.01.2027\nanswer 3000.00\nclose\nclose\n" >"$dir/k.txt"
    run k --db "$db" --script "$dir/k.txt" VAT_7 --podnag 9009 --request 2
    q "DELETE FROM HYK.TraVat WHERE TRV_GIDNumer = (SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_TrNTyp = 35 AND TRN_VatZDPeDNumer = 9019)"
    q "DELETE FROM HYK.TraNag WHERE TRN_TrNTyp = 35 AND TRN_VatZDPeDNumer = 9019"
    run ulga2 --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
    komunikaty ulga2
    dokumenty
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
