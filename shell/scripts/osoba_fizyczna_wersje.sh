#!/bin/bash
# A natural person's return on an older form of the VAT-7 family: a company card of a natural
# person (the name "Nazwisko, Imię", a birth date), a new declaration of the form from the list for
# a period of its years, computed, accepted and saved; then its file written: the stored status and
# version, and the file's names and birth date, which the form stores as text items (157-159).
#
#   osoba_fizyczna_wersje.sh HYK DB INIT MENU MONTH YEAR "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 init=$3 menu=$4 miesiac=$5 rok=$6 expect=$7 unexpected=${8:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
q() { timeout 60 "$hyk" --db "$db" sql "$1" </dev/null | tail -n +2; }
{
    timeout 60 "$hyk" --db "$db" init "$init" </dev/null >"$dir/init.out" 2>&1 || { cat "$dir/init.out"; fail "init"; }
    q "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = '1985-03-14', FRM_Regon = '' WHERE FRM_Pozycja = 1"
    # The VAT-7D is chosen on the list first (its menu items start VAT7D).
    rodzaj=
    case $menu in VAT7D*) rodzaj='select ?sTypDeklaracji VAT-7D\n' ;; esac
    printf "select ?CurrentTab 1\n${rodzaj}press ?PopupCheck\nmenu %s\ntype ?PON:Miesiac %s\ntype ?PON:Rok %s\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nclose\n" \
        "$menu" "$miesiac" "$rok" >"$dir/nowa.txt"
    timeout 120 "$hyk" --db "$db" --script "$dir/nowa.txt" VAT7LISTA </dev/null >"$dir/nowa.out" 2>&1
    grep -E '^hyk|^! \[2861\]' "$dir/nowa.out"
    id=$(q "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp IN (2768, 7696, 7712)")
    q "SELECT 'zapisana: wersja ' || PON_Wersja || ', status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = ${id:-0}"
    printf 'answer %s\n' "$dir/plik.xml" >"$dir/eksport.txt"
    timeout 60 "$hyk" --db "$db" --script "$dir/eksport.txt" EKSPORTXMLVAT7 "${id:-0}" 0 </dev/null >"$dir/eksport.out" 2>&1
    grep -E '\[E\]' "$dir/eksport.out"
    tr -d '\r\n' <"$dir/plik.xml" 2>/dev/null | grep -oE '<([a-z]+:)?(ImiePierwsze|Nazwisko|DataUrodzenia)>[^<]*' |
        sed -E 's/^<([a-z]+:)?/plik: /; s/>/ = /'
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
