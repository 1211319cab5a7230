#!/bin/bash
# An accepted PIT-4R (3) of the demo's payer sent with "Wyślij do MF" to the stand-in gateway and
# its receipt fetched, then the declaration opened in its editor: steps as the user takes them,
# with what each shows.
#   1. made on the payroll application's list (box 19 typed), accepted, and exported with the
#      list's "Eksportuj deklaracje" into PIT4R.xml;
#   2. sent from its sending window (the gateway keeps what it received in STORE), and the text
#      received, its signature taken out, compared byte for byte with the exported file: the line
#      "wysłany tekst = plik eksportu: tak|nie" and the received root element;
#   3. its receipt fetched (`--podnag ID POBIERZUPO REF`), then its editor opened: the sending's
#      status, reference and dates it shows;
#   4. put back in "Bufor" (as a version that offered the change left it) and opened again: its
#      status list, its box 19 and "Przelicz" as shown.
# The output must hold each of the EXPECT texts in that order and none of the UNEXPECTED ones.
#
#   wysylanie_pit_plik.sh HYK DB "EXPECT;..." "UNEXPECTED;..." GATEWAY STORE
set -u
if [ $# -ne 6 ]; then
    echo "usage: $0 HYK DB EXPECT UNEXPECTED GATEWAY STORE" >&2
    exit 2
fi
hyk=$1 db=$2 expect=$3 unexpected=$4 bramka=$5 odebrane=$6
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
baza_demo
sql() { timeout 60 "$hyk" --db "$db" sql "$1" </dev/null 2>&1; }
okno() {
    printf '%b\n' "$1" >"$dir/okno"
    shift
    timeout 60 "$hyk" --db "$db" --aplikacja kadry --script "$dir/okno" "$@" </dev/null >"$dir/okno.out" 2>&1 ||
        { cat "$dir/okno.out" >&6; fail "the window $*"; }
    grep -E '^> |\[E\]|^!|^\? |\?sUPO|\?sStatus |\?p19 |\?PrzeliczButton' "$dir/okno.out" | cut -c1-300
}
sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$bramka' WHERE USU_Nazwa = 'AdresBramki'" >/dev/null
lista='select ?sSymbol 1\ntype ?lRok 2026\n'
{
    echo "== zlozenie =="
    okno "${lista}menu wersja 3\nselect ?CurrentTab 2\ntype ?p19 1000\nselect ?CurrentTab 1\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nclose" PONLISTA 0
    okno "${lista}select ?List 1\npress ?ButtonExportToXML\nanswer $dir/PIT4R.xml\nclose" PONLISTA 0
    id=$(sql "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_TypPodatku = 207" | tail -n 1)
    echo "== wysylka =="
    okno "press ?GenerujXML\nselect ?sChosenCert 1\npress ?Wyslij" Wysylanie_eDeklaracji "$id"
    wyslany=$(find "$odebrane" -name '*.xml' ! -name '*.upo.xml' | head -n 1)
    [ -n "$wyslany" ] || fail "the gateway received nothing"
    perl -0pe 's/<ds:Signature\b.*<\/ds:Signature>//s' "$wyslany" >"$dir/wyslany.xml"
    cmp -s "$dir/wyslany.xml" "$dir/PIT4R.xml" && echo "wysłany tekst = plik eksportu: tak" || {
        echo "wysłany tekst = plik eksportu: nie"
        diff "$dir/wyslany.xml" "$dir/PIT4R.xml" | head -n 10
    }
    grep -m 1 -o '<Deklaracja[^>]*>' "$wyslany"
    echo "== upo =="
    ref=$(sql "SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = $id AND POE_GIDLp = 801" | tail -n 1)
    timeout 60 "$hyk" --db "$db" --podnag "$id" POBIERZUPO "$ref" </dev/null 2>&1 | grep -E '^!|\[E\]|^hyk:'
    echo "== edytor =="
    okno "show\nclose" PONEDYCJA --podnag "$id" --request 2
    echo "== bufor =="
    sql "UPDATE HYK.PodNag SET PON_Status = 0, PON_OpeZatNumer = 0 WHERE PON_GIDNumer = $id" >/dev/null
    okno "select ?CurrentTab 2\nclose" PONEDYCJA --podnag "$id" --request 2
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
