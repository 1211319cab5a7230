#!/bin/bash
# Files that replace a file anyone may read and write (mode 0666, as another user could leave it):
# on a fresh `hyk demo` database, the JPK_V7M 9030 generated onto such a file and the register
# file (REJVAT2COMMA, ./vat_r.txt in the runner's folder, its question to replace the file
# answered "Tak"). After each run the runner prints "NAME MODE" of what is under the name; the output must
# hold each of the EXPECT texts in that order and none of the UNEXPECTED ones.
#
#   tryb_zastapionego.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
. "$(dirname "$0")/runner_demo.sh"
mkdir "$dir/cel" && cd "$dir/cel" || fail "mkdir"
for f in jpk.xml vat_r.txt; do
    echo stary >"$f" && chmod 0666 "$f" || fail "chmod"
done
{
    timeout 60 "$hyk" --db "$db" JPKGeneracjaXML 9030 0 "$dir/cel/jpk.xml" </dev/null >/dev/null 2>&1
    echo "jpk.xml status $? $(stat -c %a jpk.xml)"
    echo "answer yes" >"$dir/tak"
    timeout 60 "$hyk" --db "$db" --script "$dir/tak" REJVAT2COMMA 1 0 "" 2026 0 0 "" </dev/null >/dev/null 2>&1
    echo "vat_r.txt status $? $(stat -c %a vat_r.txt) $(head -c 5 vat_r.txt | grep -c stary) stary"
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
