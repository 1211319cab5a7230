#!/bin/bash
# The sending window of the demo's accepted declaration TARGET against a stand-in gateway at
# ADDRESS, with the text box holding the text for sending of declaration SOURCE (made by
# `EKSPORTXMLVAT7 SOURCE 1`, pasted as one line, changed first by the sed expression EDIT when one
# is given) and "Wyślij" pressed. Prints the command's messages and the reference that TARGET then
# holds ("ref [...]"); the output must hold each of the EXPECT texts in that order and none of the
# UNEXPECTED ones.
#
#   wysylanie_inny_formularz.sh HYK DB ADDRESS "EXPECT;..." "UNEXPECTED;..." SOURCE TARGET [EDIT]
set -u
hyk=$1 db=$2 adres=$3 expect=$4 unexpected=$5 zrodlo=$6 cel=$7 zmiana=${8:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$adres' WHERE USU_Nazwa = 'AdresBramki'"
tekst=$(timeout 60 "$hyk" --db "$db" EKSPORTXMLVAT7 "$zrodlo" 1 </dev/null 2>&1 | sed -n '/^result:$/,/^end of result$/p' | sed '1d;$d' | tr -d '\r\n')
[ -n "$tekst" ] || fail "no text for sending of $zrodlo"
if [ -n "$zmiana" ]; then
    zmieniony=$(printf '%s' "$tekst" | sed -E "$zmiana")
    [ "$zmieniony" != "$tekst" ] || fail "the edit $zmiana changed nothing"
    tekst=$zmieniony
fi
printf 'type ?sXMLDekl %s\nselect ?sChosenCert 1\npress ?Wyslij\n' "$tekst" >"$dir/skrypt"
{
    timeout 60 "$hyk" --db "$db" --script "$dir/skrypt" Wysylanie_eDeklaracji "$cel" </dev/null 2>&1 | grep -E '^[!?] |^hyk: |pomyślnie'
    timeout 60 "$hyk" --db "$db" sql "SELECT 'ref [' || COALESCE((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = $cel AND POE_GIDLp = 161), '') || ']'" </dev/null
} >"$dir/all" 2>&1
cat "$dir/all"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
