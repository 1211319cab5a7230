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
# receipt leaves it; with "korekta" the command fetches the receipt of 9920, a correction of the
# same month sent under a reference of its own (9020's items copied, its sending's reference
# c0ffee...), and prints 9920's stored status ("korekta 162=..."). Every run prints the files
# beside the receipt's and those of the period's later declarations ("obok: NAME Przyjeto=...
# ref=..." each).
#
#   upo_cudze.sh HYK DB ADDRESS "EXPECT;..." ["UNEXPECTED;..."] [blokada|porzucony|korekta]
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
numer=9020
if [ "$tryb" = korekta ]; then
    numer=9920
    kolumny() { timeout 60 "$hyk" --db "$db" sql "SELECT group_concat(name, ',') FROM pragma_table_info('$1')" </dev/null | tail -n 1; }
    nag=$(kolumny PodNag) elem=$(kolumny PodElem)
    timeout 60 "$hyk" --db "$db" sql "INSERT INTO HYK.PodNag ($nag) SELECT $(echo "$nag" | sed 's/\bPON_GIDNumer\b/9920/; s/\bPON_Numer\b/2/') FROM HYK.PodNag WHERE PON_GIDNumer = 9020" </dev/null >"$dir/kopia" 2>&1 || { cat "$dir/kopia"; fail "the correction's header"; }
    timeout 60 "$hyk" --db "$db" sql "INSERT INTO HYK.PodElem ($elem) SELECT $(echo "$elem" | sed "s/\bPOE_GIDNumer\b/9920/; s/\bPOE_Opis\b/CASE POE_GIDLp WHEN 161 THEN 'c0ffeec0ffeec0ffeec0ffeec0ffee01' WHEN 137 THEN '1' ELSE POE_Opis END/") FROM HYK.PodElem WHERE POE_GIDNumer = 9020 AND POE_GIDTyp = 2768 AND NOT (POE_GIDLp BETWEEN 162 AND 164 OR POE_GIDLp BETWEEN 220 AND 233)" </dev/null >"$dir/kopia" 2>&1 || { cat "$dir/kopia"; fail "the correction's items"; }
fi
pozycje="SELECT group_concat(POE_GIDLp || '=' || POE_Opis, '|') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9020 AND (POE_GIDLp BETWEEN 162 AND 164 OR POE_GIDLp BETWEEN 220 AND 233) AND POE_GIDLp <> 231 ORDER BY POE_GIDLp)"
timeout 60 "$hyk" --db "$db" sql "$pozycje" </dev/null >"$dir/przed" 2>&1 || fail "reading the items"
{
    [ "$tryb" = blokada ] && blokada_start
    HYK_BUSY_MS=$blokada_czekanie_ms timeout 60 "$hyk" --db "$db" POBIERZUPO $numer </dev/null >"$dir/run" 2>&1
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
    [ "$tryb" = korekta ] && timeout 60 "$hyk" --db "$db" sql "SELECT 'korekta 162=' || POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9920 AND POE_GIDLp = 162" </dev/null
    for f in "${plik%.xml}"_*.xml "${plik%_UPO.xml}"_[0-9]*_UPO.xml; do
        [ -f "$f" ] && echo "obok: $(basename "$f") Przyjeto=$(sed -n 's/.*<Przyjeto>\([^<]*\)<.*/\1/p' "$f") ref=$(sed -n 's/.*<NumerReferencyjny>\([^<]*\)<.*/\1/p' "$f")"
    done
} >"$dir/all" 2>&1
cat "$dir/all"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
