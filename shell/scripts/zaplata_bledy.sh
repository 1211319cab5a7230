#!/bin/bash
# The register window's payment command where it goes wrong, on a fresh demo: FS-22/08/2026 (9000
# gross, 6000 unpaid), the first of August's unsettled sales payments (`select ?Lista:Flt:Platnosc
# on`, "Nierozliczone", `press ?TRPView:Button`, the amount and the day answered).
#
# bledy: a payment while another program holds the write lock, and one whose write the disk
# refuses (a file-size limit the database's log passes), each say "[2861] Nie zapisano zapłaty:"
# with the database's reason; a table of amounts (a third decimal, with a comma or a point) and
# days (before the invoice's issue; after today, answered "Nie" and then "Tak") where each refused
# or declined one stores nothing; what is stored is read back.
# cofnij: a payment recorded by mistake taken back in the settled payments' view ("Rozliczone", the
# same command): by its day and amount (a wrong pair and a third decimal refused), not while a
# relief's correction after payment dated on or after it stands, not under another program's lock,
# and then its entry, its settlement and the remainder of the line as they were.
# Printed: the prompts and messages, and each stage's stored payments of the line.
#
#   zaplata_bledy.sh HYK DB bledy|cofnij "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 tryb=$3 expect=$4 unexpected=${5:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
# With `limit` set (KiB), hyk may write no file beyond that size: the database's log then fails to
# grow past the few pages it has at its start, as a full disk would. The output goes through a pipe,
# so that the window's print is not cut by the same limit.
run() {   # NAME ARGS...: hyk ARGS, its output in $dir/NAME.out (a refused step ends it with 1)
    local n=$1
    shift
    if [ -n "${limit:-}" ]; then
        (ulimit -f "$limit" && exec timeout 120 "$hyk" "$@" </dev/null 2>&1) | cat >"$dir/$n.out"
    else
        timeout 120 "$hyk" "$@" </dev/null >"$dir/$n.out" 2>&1
    fi
}
q() { timeout 60 "$hyk" --db "$db" sql "$1" </dev/null | tail -n +2; }
komunikaty() { grep -E '^\? |^! |^  -> |^hyk:|KZDS-' "$dir/$1.out" | grep -v '30560' | sed "s/^/$1: /"; }
# The command on August's sales payments of KIND (Nierozliczone, Rozliczone), row ROW, the answers
# given (each a line `answer A`).
polecenie() {   # NAME KIND ROW ANSWER...
    local n=$1 rodzaj=$2 wiersz=$3
    shift 3
    {
        printf 'type ?VATRok 2026\ntype ?VATMiesiac 8\nselect ?Rejestr SPRZ\nset ?Lista:Flt:Platnosc on\n'
        printf 'select ?Lista:Flt:PlatnoscRodzaj:Drop %s\nselect ?BrowseQueue %s\npress ?TRPView:Button\n' "$rodzaj" "$wiersz"
        for a in "$@"; do printf 'answer %s\n' "$a"; done
        printf 'close\n'
    } >"$dir/$n.txt"
    run "$n" --db "$db" --script "$dir/$n.txt" LISTAREJESTRVAT 0 0 0
    komunikaty "$n"
}
zaplac() { local n=$1; shift; polecenie "$n" Nierozliczone 1 "$@"; }
# FS-22/08/2026 is the fourth of August's settled payments.
cofnij() { local n=$1; shift; polecenie "$n" Rozliczone 4 "$@"; }
# What is stored of the line's payments: each entry with its settlement, the remainder, the pairs.
stan() {   # TITLE
    q "SELECT '$1: zapis ' || KAZ_Rejestr || ' ' || printf('%.2f', KAZ_Kwota) || ' z ' || date('1800-12-28', '+' || KAZ_Data || ' days') || ' rozliczony ' || printf('%.2f', ROZ_Kwota) FROM HYK.Zapisy JOIN HYK.Rozrachunki ON ROZ_DokTyp = 784 AND ROZ_DokNumer = KAZ_GIDNumer JOIN HYK.TraNag ON TRN_GIDTyp = ROZ_TrpTyp AND TRN_GIDNumer = ROZ_TrpNumer WHERE TRN_TrNNumer = 22 AND TRN_TrNMiesiac = 8 AND TRN_VatRejestr = 'SPRZ' ORDER BY KAZ_GIDNumer"
    q "SELECT '$1: pozostaje ' || printf('%.2f', TRP_Pozostaje) || ', zapisow ' || (SELECT count(*) FROM HYK.Zapisy) || ', rozrachunkow ' || (SELECT count(*) FROM HYK.Rozrachunki) || ', par ' || (SELECT count(*) FROM HYK.Rozliczenia) FROM HYK.TraPlat JOIN HYK.TraNag ON TRN_GIDTyp = TRP_GIDTyp AND TRN_GIDNumer = TRP_GIDNumer WHERE TRN_TrNNumer = 22 AND TRN_TrNMiesiac = 8 AND TRN_VatRejestr = 'SPRZ'"
}
{
    baza_demo
    stan przed
    if [ "$tryb" = bledy ]; then
        echo "== blokada =="
        blokada_start
        HYK_BUSY_MS=$blokada_czekanie_ms zaplac blok 3000.00 15.12.2026
        blokada_koniec
        stan blokada
        echo "== blad zapisu =="
        limit=32 zaplac io 3000.00 15.12.2026
        stan io
        echo "== kwoty i daty =="
        for k in 12,345 100.999 3000.005 0,001; do zaplac "kwota_$k" "$k"; done
        zaplac przed_faktura 3000.00 02.08.2026
        zaplac po_dzis_nie 3000.00 15.01.2027 nie
        stan odmowy
        zaplac grosze 12,34 03.08.2026
        zaplac po_dzis_tak 100.00 15.01.2027 tak
        stan zapisane
    else
        run ulga --db "$db" VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
        zaplac z1 3000.00 15.01.2027 tak
        # The relief's correction after the payment (the return's VAT-ZD tab, "Korekty w rejestrze VAT").
        printf 'select ?CurrentTab 10\nselect ?CurrentTabZD 1\npress Korekty w rejestrze VAT\nselect ?List 1\npress ?ButtonKorekta\nanswer 15.01.2027\nanswer Tak\nanswer 3000.00\nclose\nclose\n' >"$dir/korekta.txt"
        run korekta --db "$db" --script "$dir/korekta.txt" VAT_7 --podnag 9009 --request 2
        komunikaty korekta | grep -E 'Zapisano|2861'
        zaplac z2 1000.00 20.01.2027 tak
        stan dwie
        echo "== cofniecie =="
        cofnij zla_para 1000.00 15.01.2027
        cofnij grosze 1000.005
        cofnij po_korekcie 3000.00 15.01.2027
        blokada_start
        HYK_BUSY_MS=$blokada_czekanie_ms cofnij blok 1000.00 20.01.2027
        blokada_koniec
        stan odmowy
        cofnij dobra 1000.00 20.01.2027
        stan cofnieta
        # The line pays again as before.
        zaplac znowu 1000.00 21.01.2027 tak
        stan znowu
    fi
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
