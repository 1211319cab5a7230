#!/bin/bash
# The register import document's Mazovia code page against the program's own conversion: the
# table of the 18 Polish letters' bytes and the shell line that writes a UTF-8 register file in the
# code page, both taken from docs/import.md as a user reads them. The line, run on a file of the
# table's letters, must give the table's bytes; run on a UTF-8 register file whose contractor's
# name holds every letter, its file imported through the register window must give that name back.
#
#   mazowia_dokument.sh HYK DATABASE SOURCE
set -u
hyk=$1 src=$3
doc=$src/docs/import.md
fail=0
blad() { echo "FAIL: $*"; fail=1; }

# The line as the document writes it (an indented block of its own).
linia=$(grep -E '^ {4}LC_ALL=C sed ' "$doc")
[ "$(grep -c . <<<"$linia")" = 1 ] || { echo "FAIL: docs/import.md does not hold one line 'LC_ALL=C sed ...'"; exit 1; }
linia=${linia#    }

# The table's rows: | letter | byte | letter | byte |.
litery= bajty=
while IFS='|' read -r _ l1 b1 l2 b2 _; do
    for p in "$l1:$b1" "$l2:$b2"; do
        l=$(tr -d ' ' <<<"${p%%:*}") b=$(tr -d ' ' <<<"${p#*:}")
        litery+=$l bajty+="\\x${b#0x}"
    done
done < <(grep -E '^\| [^ |] \| 0x[0-9A-F]{2} \| [^ |] \| 0x[0-9A-F]{2} \|$' "$doc")
[ "$(printf '%s' "$litery" | wc -m)" = 18 ] || blad "the table names $(printf '%s' "$litery" | wc -m) letters, not the 18 Polish ones: $litery"
[ "$(printf '%s' "$litery" | sed 's/./&\n/g' | sort -u | grep -c .)" = 18 ] || blad "the table names a letter twice: $litery"

# The line on the table's letters gives the table's bytes.
printf '%s\n' "$litery" >rejestr-utf8.txt
bash -c "$linia" || blad "the document's line failed: $linia"
printf "$bajty\\n" >oczekiwane.txt
cmp -s rejestr.txt oczekiwane.txt || { blad "the line does not write the table's bytes"; od -An -tx1 rejestr.txt; od -An -tx1 oczekiwane.txt; }

# A register file in UTF-8 (a purchase of a contractor named by every letter), written in the code
# page by the line and imported into a new company: the card's name is the UTF-8 text again.
nazwa="Zakład $litery"
printf ',ZAKUP,26/10/05,26/10/03,,FZ 1/10/2026,,1,,1,1,,LITERY,%s,,ul. Długa 1,90-001,Łódź,7251804372,,,0,,,,,,,,,,,,,,,,2,26/10/19,123.00,,,,,,,,,,,,,,,,,,,,,1,23.00,100.00,23.00%s\n' "$nazwa" "$(printf ',%.0s' {1..68})" >rejestr-utf8.txt
bash -c "$linia" || blad "the document's line failed on the register file"
grep -q $'\xc4\|\xc5\|\xc3' rejestr.txt && blad "the written register file still holds UTF-8"
"$hyk" --db firma.db init >/dev/null || blad "init"
printf 'press ?ImportButton\nanswer rejestr.txt\nclose\n' >import.txt
"$hyk" --db firma.db --script import.txt LISTAREJESTRVAT 0 0 0 >import.out 2>&1 || { blad "the import"; cat import.out; }
grep -F 'Zaimportowano dokumentów: 1.' import.out || { blad "the import did not store its document"; cat import.out; }
wynik=$("$hyk" --db firma.db sql "select Knt_Nazwa1 || '|' || Knt_Miasto from HYK.KntKarty where Knt_Akronim = 'LITERY'" | tail -n 1)
echo "card: $wynik"
[ "$wynik" = "$nazwa|Łódź" ] || blad "the card reads '$wynik', the UTF-8 file gave '$nazwa|Łódź'"
[ "$fail" = 0 ] && echo "the document's code page is the program's"
exit "$fail"
