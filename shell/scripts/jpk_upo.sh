#!/bin/bash
# The demo's JPK_V7M sent to the stand-in gateway's JPK mode through the window "Eksport na bramkę
# JPK", as the README sets it up (the test gateway's address, its key and the switch, and the
# e-declaration test gateway's address, where the receipt is asked for), then its receipt fetched
# as the README writes the line, `hyk --podnag ID POBIERZUPO REFID`, and the stored sending items
# read back (801-804 and the receipt's NIP1, Przyjeto and KodFormularza), and what the sending left in the temporary
# folder listed.
#
#   jpk_upo.sh HYK DB "EXPECT;..." "UNEXPECTED;..." GATEWAY KEY.pem
set -u
if [ $# -ne 6 ]; then
    echo "usage: $0 HYK DB EXPECT UNEXPECTED GATEWAY KEY" >&2
    exit 2
fi
hyk=$1 db=$2 expect=$3 unexpected=$4 bramka=$5 klucz=$6
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
baza_demo
sql() { timeout 60 "$hyk" --db "$db" sql "$1" </dev/null 2>&1; }
id=$(sql "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606" | tail -n 1)
klucz_ustawien='Software\HYK\ZIDAR\eDeklaracje'
ustaw() {
    sql "DELETE FROM HYK.UstawieniaUzytkownika WHERE USU_Klucz = '$klucz_ustawien' AND USU_Nazwa = '$1'" >/dev/null
    sql "INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, USU_Wartosc) SELECT max(USU_ID) + 1, 1, '$klucz_ustawien', '$1', '$2' FROM HYK.UstawieniaUzytkownika" >/dev/null
}
ustaw JPK_BramkaTestowa 1
ustaw AdresBramkiJPKTestowej "$bramka"
ustaw KluczBramkiJPKTestowej "$klucz"
ustaw AdresBramkiTestowej "$bramka"
# The demo's own reference goes first, so that what is stored is this sending's.
sql "DELETE FROM HYK.PodElem WHERE POE_GIDNumer = $id AND POE_GIDLp BETWEEN 801 AND 833" >/dev/null
{
    echo "== wysylka =="
    printf 'press ?Wyslij:Button\npress ?Cancel\n' >"$dir/wysylka"
    timeout 60 "$hyk" --db "$db" --script "$dir/wysylka" JPKWysylkaMF --podnag "$id" </dev/null 2>&1 | grep -E '^!|\[E\]'
    ref=$(sql "SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = $id AND POE_GIDLp = 801" | tail -n 1)
    echo "ref $ref"
    echo "== folder tymczasowy =="
    (cd "${TMPDIR:-/tmp}" && find . -path "./hyk-jpk-$(id -u)*" | sort)
    echo "== upo =="
    timeout 60 "$hyk" --db "$db" --podnag "$id" POBIERZUPO "$ref" </dev/null 2>&1 | grep -E '^!|\[E\]|^hyk:|KodFormularza|NIP1'
    echo "rc ${PIPESTATUS[0]}"
    echo "== pozycje =="
    sql "SELECT POE_GIDLp, POE_Nazwa, CASE WHEN POE_GIDLp = 804 THEN length(POE_Opis) > 0 ELSE POE_Opis END FROM HYK.PodElem WHERE POE_GIDNumer = $id AND POE_GIDLp IN (801, 802, 803, 804, 826, 828, 833) ORDER BY POE_GIDLp"
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
