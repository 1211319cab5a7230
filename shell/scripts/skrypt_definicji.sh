#!/bin/bash
# The definition designer's script (SQL Server) where the user meets it: "Generuj skrypt" on a
# definition of the sample puts it on the clipboard (the file HYK_CLIPBOARD names), and
# `hyk --db FILE sql --file SCRIPT` runs it into a new company (`init`) made ready as CASE says:
#   nowa       the definition deleted first (the MERGE inserts it)
#   zmieniona  its header, one field and its columns changed, one field deleted (the MERGE updates
#              it and the script writes its fields and columns anew)
#   wzory      its first two fields made definable with the formula WZOR on the sample, the
#              company's first one definable with its user's formula UZYTKOWNIKA: that formula
#              stays, the second field takes the script's
# The script runs a second time, when nothing differs (it stops after the MERGE). After each run
# the definition's header, fields and columns are read back by SQL, every column but the
# definition's id, and compared with the sample's.
#
#   skrypt_definicji.sh HYK DB "EXPECT;..." "UNEXPECTED;..." ROW SYMBOL CASE
. "$(dirname "$0")/runner_demo.sh"
[ $# -eq 3 ] || fail "usage: ROW SYMBOL CASE"
wiersz=$1 symbol=$2 przypadek=$3
firma="$dir/firma.db"
skrypt="$dir/skrypt.sql"
id="(SELECT DPN_ID FROM HYK.DefPodNag WHERE DPN_Symbol = '$symbol')"
pierwsze="(SELECT MIN(DPE_ID) FROM HYK.DefPodElem WHERE DPE_DPNID = $id)"
drugie="(SELECT MIN(DPE_ID) FROM HYK.DefPodElem WHERE DPE_DPNID = $id AND DPE_ID > $pierwsze)"
if [ "$przypadek" = wzory ]; then
    timeout 60 "$hyk" --db "$db" sql "UPDATE HYK.DefPodElem SET DPE_Definiowalne = 1, DPE_Wyrazenie = 'WZOR' WHERE DPE_DPNID = $id AND DPE_ID IN ($pierwsze, $drugie)" </dev/null >/dev/null 2>&1 || fail "the sample's formulas"
fi
printf 'select ?List %s\npress ?Change\nshow\npress Generuj skrypt\npress ?Cli_Anuluj\nclose\n' "$wiersz" >"$dir/projektant.txt"
HYK_CLIPBOARD="$skrypt" timeout 120 "$hyk" --db "$db" --script "$dir/projektant.txt" DPNLISTA </dev/null \
    >"$dir/projektant.out" 2>&1 || { cat "$dir/projektant.out"; fail "the designer"; }
grep -F "?DPN:Symbol" "$dir/projektant.out" | grep -qF "= $symbol" || { cat "$dir/projektant.out"; fail "row $wiersz is not $symbol"; }
[ -s "$skrypt" ] || fail "no script on the clipboard"
timeout 60 "$hyk" --db "$firma" init </dev/null >/dev/null 2>&1 || fail "init"
sql() { timeout 60 "$hyk" --db "$1" sql "$2" </dev/null 2>&1; }
case "$przypadek" in
    nowa)
        for t in "DefPodElemKolumny WHERE DPK_DPNId" "DefPodElem WHERE DPE_DPNID" "DefPodNag WHERE DPN_ID"; do
            sql "$firma" "DELETE FROM HYK.$t = $id" >/dev/null || fail "delete from $t"
        done ;;
    zmieniona)
        for s in "UPDATE HYK.DefPodNag SET DPN_IloscStron = 9, DPN_XMLTagNazwa = 'Stary' WHERE DPN_ID = $id" \
            "UPDATE HYK.DefPodElem SET DPE_Nazwa = 'Stara nazwa', DPE_Kolor = 7 WHERE DPE_DPNID = $id AND DPE_ID = (SELECT MIN(DPE_ID) FROM HYK.DefPodElem WHERE DPE_DPNID = $id)" \
            "DELETE FROM HYK.DefPodElem WHERE DPE_DPNID = $id AND DPE_ID = (SELECT MAX(DPE_ID) FROM HYK.DefPodElem WHERE DPE_DPNID = $id)" \
            "UPDATE HYK.DefPodElemKolumny SET DPK_NazwaNaglowka = 'Stary' WHERE DPK_DPNId = $id"; do
            sql "$firma" "$s" >/dev/null || fail "the change: $s"
        done ;;
    wzory)
        sql "$firma" "UPDATE HYK.DefPodElem SET DPE_Definiowalne = 1, DPE_Wyrazenie = 'UZYTKOWNIKA' WHERE DPE_DPNID = $id AND DPE_ID = $pierwsze" >/dev/null ||
            fail "the user's formula" ;;
    *) fail "no case $przypadek" ;;
esac
# Every column of the definition's rows but its id (the first column of each table).
odczyt() {
    sql "$1" "SELECT * FROM HYK.DefPodNag WHERE DPN_Symbol = '$symbol'" | cut -f2-
    sql "$1" "SELECT * FROM HYK.DefPodElem WHERE DPE_DPNID = $id ORDER BY DPE_ID" | cut -f2-
    sql "$1" "SELECT * FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = $id ORDER BY DPK_DPELp, DPK_Id" | cut -f2-
}
odczyt "$db" >"$dir/wzor"
# The user's formula is the company's: the sample's rows as the company keeps them.
[ "$przypadek" = wzory ] && sed -i '0,/\tWZOR\t/s//\tUZYTKOWNIKA\t/' "$dir/wzor"
{
sql "$firma" "SELECT 'przed', COUNT(*) FROM HYK.DefPodNag WHERE DPN_Symbol = '$symbol'" | tail -n 1
for przebieg in 1 2; do
    timeout 120 "$hyk" --db "$firma" sql --file "$skrypt" </dev/null >"$dir/run.out" 2>&1 ||
        { cat "$dir/run.out"; fail "run $przebieg of the script"; }
    cat "$dir/run.out"
    odczyt "$firma" >"$dir/firma"
    if cmp -s "$dir/wzor" "$dir/firma"; then
        echo "przebieg $przebieg: zgodna z wzorem: $(sql "$firma" "SELECT 'pola', COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = $id" | tail -n 1 | tr '\t' ' '), $(sql "$firma" "SELECT 'kolumny', COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = $id" | tail -n 1 | tr '\t' ' ')"
    else
        echo "przebieg $przebieg: inna niż wzór"
        diff "$dir/wzor" "$dir/firma" | head -20
    fi
    sql "$firma" "SELECT 'wzór pola', DPE_Lp, DPE_Wyrazenie FROM HYK.DefPodElem WHERE DPE_DPNID = $id AND DPE_Definiowalne <> 0 ORDER BY DPE_ID" | tail -n +2
    sql "$firma" "SELECT 'id', DPN_ID FROM HYK.DefPodNag WHERE DPN_Symbol = '$symbol'" | tail -n 1 >>"$dir/idy"
done
# The second run changed nothing, not even the id.
[ "$(sort -u "$dir/idy" | wc -l)" -eq 1 ] && echo "ten sam identyfikator" || { cat "$dir/idy"; echo "inny identyfikator"; }
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
