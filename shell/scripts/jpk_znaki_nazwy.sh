#!/bin/bash
# The JPK file of the demo's JPK_V7M 9030 (`JPKGeneracjaXML 9030 0 PATH`) with the first sale's
# contractor name (PodElemListy 1004/1/4) set to a value of each case, written onto one name in
# turn: CASE|SQL EXPRESSION. After each run the runner prints the run's warning, error and result
# lines, the folder's files (dot files too: a temporary file left behind shows), whether the file
# under the name is well-formed, whether it is valid by its schema (xmllint and the schemas of the
# source tree, when xmllint is there) and its first NazwaKontrahenta. The output must hold each of
# the EXPECT texts in that order and none of the UNEXPECTED ones.
#
#   jpk_znaki_nazwy.sh HYK DB "EXPECT;..." "UNEXPECTED;..." "CASE|EXPR" ...
. "$(dirname "$0")/runner_demo.sh"
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
cel="$dir/jpk"
mkdir "$cel" || fail "mkdir"
plik="$cel/jpk.xml"
{
for przypadek in "$@"; do
    echo "== ${przypadek%%|*} =="
    timeout 60 "$hyk" --db "$db" sql "UPDATE HYK.PodElemListy SET PEL_WartoscString = ${przypadek#*|} WHERE PEL_PONNumer = 9030 AND PEL_POELp = 1004 AND PEL_PENId = 1 AND PEL_DPKId = 4" </dev/null >"$dir/sql.out" 2>&1 ||
        { cat "$dir/sql.out"; fail "the name of ${przypadek%%|*}"; }
    timeout 60 "$hyk" --db "$db" JPKGeneracjaXML 9030 0 "$plik" </dev/null 2>&1 | grep -E '\[W\]|\[E\]|^!|^result' | cut -c1-200
    echo "pliki: [$(cd "$cel" && ls -A | tr '\n' ' ' | sed 's/ $//')]"
    if [ -f "$plik" ]; then
        xmllint --noout "$plik" >/dev/null 2>&1 && echo "dobrze zbudowany: tak" || echo "dobrze zbudowany: nie"
        ns=$(sed -n 's/.*<JPK[^>]* xmlns="http:\/\/\([^"]*\)".*/\1/p' "$plik" | head -1)
        if command -v xmllint >/dev/null; then
            XML_CATALOG_FILES="$zrodla/xsd/catalog.xml" xmllint --noout --nonet --catalogs \
                --schema "$zrodla/xsd/${ns%/}/schemat.xsd" "$plik" >/dev/null 2>&1 &&
                echo "zgodny ze schematem: tak" || echo "zgodny ze schematem: nie"
        fi
        echo "nazwa: $(grep -o '<NazwaKontrahenta>[^<]*' "$plik" | head -1 | cut -c1-60)"
    fi
done
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
