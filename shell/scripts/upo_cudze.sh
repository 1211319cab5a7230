#!/bin/bash
# `POBIERZUPO 9020` on the demo's sent VAT-7 (20), which holds a confirmed receipt and its
# _UPO.xml file, against a stand-in gateway at ADDRESS that answers as the test chose. Prints the
# command's messages and status ("status N"), "pozycje bez zmian" or "pozycje zmienione" for the
# items 162-164 and 220-233, the stored status (162), description (163), NIP1 (226), Przyjeto
# (228) and KodFormularza (233) as "162=...|163=...|226=...|228=...|233=...", the declaration's
# status ("deklaracja N"), "plik bez zmian" or "plik zmieniony" for the receipt file and its last
# characters ("koniec pliku: ..."), the hidden files beside it ("ukryte: [...]") and whether it passes
# 10,240 characters; the output must hold each of the EXPECT texts in that order
# and none of the UNEXPECTED ones. With "blokada" the command runs while sqlite3 holds the
# database's write lock, as a second program writing to the file would; with "porzucony" a
# temporary file of the receipt's name lies beside it first, as a run killed while storing the
# receipt leaves it.
#
#   upo_cudze.sh HYK DB ADDRESS "EXPECT;..." ["UNEXPECTED;..."] [blokada|porzucony]
set -u
if [ $# -lt 4 ]; then
    echo "usage: $0 HYK DB ADDRESS EXPECT [UNEXPECTED]" >&2
    exit 2
fi
hyk=$1 db=$2 adres=$3 expect=$4 unexpected=${5:-} tryb=${6:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$adres' WHERE USU_Nazwa = 'AdresBramki'"
plik=$(find "${db%.*}-eksport" -name 'VAT7_*_UPO.xml' | head -n 1)
[ -f "$plik" ] || fail "the demo left no receipt file of its sent VAT-7"
cp "$plik" "$dir/plik_przed"
[ "$tryb" = porzucony ] && echo "<Potwierdzenie>" >"$(dirname "$plik")/.$(basename "$plik").k1LLed"
pozycje="SELECT group_concat(POE_GIDLp || '=' || POE_Opis, '|') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9020 AND (POE_GIDLp BETWEEN 162 AND 164 OR POE_GIDLp BETWEEN 220 AND 233) AND POE_GIDLp <> 231 ORDER BY POE_GIDLp)"
timeout 60 "$hyk" --db "$db" sql "$pozycje" </dev/null >"$dir/przed" 2>&1 || fail "reading the items"
{
    [ "$tryb" = blokada ] && blokada_start
    timeout 60 "$hyk" --db "$db" POBIERZUPO 9020 </dev/null >"$dir/run" 2>&1
    rc=$?
    [ "$tryb" = blokada ] && blokada_koniec
    grep -E '^! ' "$dir/run"
    echo "status $rc"
    timeout 60 "$hyk" --db "$db" sql "$pozycje" </dev/null >"$dir/po" 2>&1
    cmp -s "$dir/przed" "$dir/po" && echo "pozycje bez zmian" || echo "pozycje zmienione"
    timeout 60 "$hyk" --db "$db" sql "SELECT group_concat(POE_GIDLp || '=' || POE_Opis, '|') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9020 AND POE_GIDLp IN (162, 163, 226, 228, 233) ORDER BY POE_GIDLp)" </dev/null
    timeout 60 "$hyk" --db "$db" sql "SELECT 'deklaracja ' || PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_GIDNumer = 9020" </dev/null
    cmp -s "$plik" "$dir/plik_przed" && echo "plik bez zmian" || echo "plik zmieniony"
    echo "koniec pliku: $(tail -c 24 "$plik" | tr -d "\r\n")"
    echo "ukryte: [$(ls -A "$(dirname "$plik")" | grep "^[.]" | tr "\n" " ")]"
    [ "$(stat -c %s "$plik")" -gt 10240 ] && echo "plik ponad 10240 znaków" || echo "plik do 10240 znaków"
} >"$dir/all" 2>&1
cat "$dir/all"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
