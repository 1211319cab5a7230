#!/bin/bash
# A JPK_V7 (or a declaration beside it: below) made as the user makes it, from a fresh database
# (demo: the sample, init: the company only, kwartalnie: a company that files quarterly), then
# the written file read back: steps in order, each "KIND|ARG|...":
#   sql|STATEMENT                  `hyk sql STATEMENT`, its output shown (a refused one too)
#   import|FILE[|COMMANDS]         the register window's import of FILE (its log shown), the
#                                  window's commands separated by "\n" (its period) first
#   jpk|YEAR|MONTH|MENU[|ROW[|REASON[|LATER]]]
#                                  on the JPK list: the row ROW of the kinds (when given), the period,
#                                  a new file of the menu's definition MENU, the correction's reason
#                                  typed in the editor (when given), computed, the reason LATER typed
#                                  after the computation (when given), and saved
#   plik|NAME|SQL                  `JPKGeneracjaXML ID 0 NAME.xml` of the id SQL gives: its error and
#                                  result lines, whether the file is valid by the schema of its
#                                  namespace (xmllint and the schemas of the source tree), whether
#                                  it has a declaration part, and the file's element lines
#   walidacja|SQL                  "Walidacja" in the editor of the file whose id SQL gives: its
#                                  log's findings
#   akceptacja|SQL                 "Zaakceptowana" chosen in the editor of the file whose id SQL
#                                  gives: its messages, then "status N" as stored
#   daty|NAME                      each purchase row of NAME.xml whose receipt date is missing or
#                                  before its issue date, by its document
#   kwartal|NAME1 NAME2 NAME3      the declaration part of NAME3.xml against the K_ columns of the
#                                  three files' rows summed, box by box in whole złoty
# and the same for the declarations beside it (the summaries, VAT-27):
#   okno|PROCEDURE ARGS|COMMANDS   the form opened with `hyk --script` (ARGS split at blanks), the
#                                  script's commands separated by "\n"; its commands, messages and
#                                  questions shown
#   rejestr|COMMANDS               the register window (`LISTAREJESTRVAT 0 0 0`) with the commands
#                                  separated by "\n": its list's rows and totals as last shown
#   xml|PATH                       a file a window wrote: whether it is well-formed XML, and its
#                                  element lines
#   eksport|NAME|SQL               `EKSPORTXMLVAT7 ID 0` of the id SQL gives, into NAME.xml: its
#                                  error and result lines, whether the file is valid by the schema
#                                  of its namespace, and the file's element lines
# A step's texts cannot hold "|", which separates them.
# The output must hold each of the EXPECT texts in that order and none of the UNEXPECTED ones (a
# text is one line).
#
#   jpk_plik.sh HYK DB "EXPECT;..." "UNEXPECTED;..." demo|init|kwartalnie STEP...
set -u
if [ $# -lt 5 ]; then
    echo "usage: $0 HYK DB EXPECT UNEXPECTED demo|init|kwartalnie STEP..." >&2
    exit 2
fi
hyk=$1 db=$2 expect=$3 unexpected=$4 baza=$5
shift 5
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$baza" = demo ]; then
    baza_demo
else
    rm -f "$db" "$db-wal" "$db-shm"
    czestotliwosc=()
    [ "$baza" = kwartalnie ] && czestotliwosc=(kwartalnie)
    timeout 60 "$hyk" --db "$db" init "${czestotliwosc[@]}" </dev/null >/dev/null 2>&1 || fail "hyk init"
fi

# The K_ totals of the rows of the files given, then the P_ boxes of the last: "P_n a b" per box
# of the sums position (10..36, 40..47) where the rounded total a and the box b differ.
kwartal() {
    awk '
        FNR == 1 { plik++ }
        match($0, /<K_[0-9]+>[^<]*</) {
            t = substr($0, RSTART + 3, RLENGTH - 4); split(t, c, ">"); k[c[1]] += c[2]
        }
        plik == 3 && match($0, /<P_[0-9]+>[^<]*</) {
            t = substr($0, RSTART + 3, RLENGTH - 4); split(t, c, ">"); p[c[1]] = c[2]
        }
        END {
            n = 0
            for (i = 10; i <= 47; i++) {
                if (i > 36 && i < 40) continue
                s = k[i] + 0; z = (s < 0 ? -1 : 1) * int((s < 0 ? -s : s) + 0.5)
                if (z != p[i] + 0) { print "P_" i " " z " " p[i]; n++ }
            }
            print "pola kwartalu niezgodne z ewidencja: " n
        }' "$@"
}

# Whether the file NAME (its root ROOT) was written and is valid by the schema of its root's
# namespace (xmllint and the schemas of the source tree); false when there is no file.
schemat_pliku() {
    [ -f "$1" ] || return 1
    local ns
    ns=$(sed -n "s/.*<$2[^>]* xmlns=\"http:\\/\\/\\([^\"]*\\)\".*/\\1/p" "$1" | head -1)
    XML_CATALOG_FILES="$zrodla/xsd/catalog.xml" xmllint --noout --nonet --catalogs \
        --schema "$zrodla/xsd/${ns%/}/schemat.xsd" "$1" >/dev/null 2>&1 &&
        echo "zgodny ze schematem ${ns}: tak" || echo "zgodny ze schematem ${ns}: nie"
}
# The file's lines without their indentation, or that there is none.
tresc_pliku() {
    if [ -f "$1" ]; then
        tr -d '\r' <"$1" | sed 's/^[[:space:]]*//'
        echo
    else
        echo "brak pliku"
    fi
}

{
for krok in "$@"; do
    IFS='|' read -r -a a <<<"$krok"
    case "${a[0]}" in
        sql)
            echo "== sql =="
            timeout 60 "$hyk" --db "$db" sql "${a[1]}" </dev/null 2>&1
            ;;
        import)
            echo "== import =="
            {
                [ -n "${a[2]:-}" ] && printf '%b\n' "${a[2]}"
                printf 'press ?ImportButton\nanswer %s\nclose\n' "${a[1]}"
            } >"$dir/import"
            timeout 60 "$hyk" --db "$db" --script "$dir/import" LISTAREJESTRVAT 0 0 0 </dev/null 2>&1 | grep -E '\[E\]|\[W\]|Zaimportowano'
            ;;
        jpk)
            echo "== jpk ${a[1]}/${a[2]} =="
            {
                [ -n "${a[4]:-}" ] && echo "select ?sSymbol ${a[4]}"
                printf 'type ?lRok %s\ntype ?lMiesiac %s\npress ?PopupCheck\nmenu %s\n' "${a[1]}" "${a[2]}" "${a[3]}"
                [ -n "${a[5]:-}" ] && echo "type ?PON:TrescUzasadnienia ${a[5]}"
                echo "press ?PrzeliczButton"
                [ -n "${a[6]:-}" ] && echo "type ?PON:TrescUzasadnienia ${a[6]}"
                echo "press ?Cli_Zapisz"
            } >"$dir/jpk"
            timeout 60 "$hyk" --db "$db" --script "$dir/jpk" PONLISTAJPK 0 </dev/null >"$dir/jpk.out" 2>&1 ||
                { cat "$dir/jpk.out" >&6; fail "the JPK list"; }
            grep -E '\[E\]|^!|^\? ' "$dir/jpk.out"
            ;;
        plik)
            echo "== plik ${a[1]} =="
            id=$(timeout 60 "$hyk" --db "$db" sql "${a[2]}" </dev/null | tail -n 1)
            plik="$dir/${a[1]}.xml"
            timeout 60 "$hyk" --db "$db" JPKGeneracjaXML "$id" 0 "$plik" </dev/null 2>&1 | grep -E '\[E\]|^!|^result' | cut -c1-300
            schemat_pliku "$plik" JPK && { grep -q '<Deklaracja>' "$plik" && echo "deklaracja: tak" || echo "deklaracja: nie"; }
            tresc_pliku "$plik"
            ;;
        okno)
            echo "== okno ${a[1]} =="
            printf '%b\n' "${a[2]}" >"$dir/okno"
            read -r -a wywolanie <<<"${a[1]}"
            timeout 60 "$hyk" --db "$db" --script "$dir/okno" "${wywolanie[@]}" </dev/null >"$dir/okno.out" 2>&1 ||
                { cat "$dir/okno.out" >&6; fail "the form ${a[1]}"; }
            grep -E '^> |\[E\]|^!|^\? |^  -> ' "$dir/okno.out" | cut -c1-600
            ;;
        rejestr)
            echo "== rejestr =="
            printf '%b\n' "${a[1]}" >"$dir/rejestr"
            timeout 60 "$hyk" --db "$db" --script "$dir/rejestr" LISTAREJESTRVAT 0 0 0 </dev/null 2>&1 |
                awk '/\?BrowseQueue list/ { n = split("", w); b = 1 } b { w[++n] = $0 } /totals:/ { b = 0 }
                     END { for (i = 1; i <= n; i++) print w[i] }'
            ;;
        xml)
            echo "== xml ${a[1]##*/} =="
            [ -f "${a[1]}" ] && { xmllint --noout --nonet "${a[1]}" >/dev/null 2>&1 && echo "poprawny XML: tak" || echo "poprawny XML: nie"; }
            tresc_pliku "${a[1]}"
            ;;
        eksport)
            echo "== eksport ${a[1]} =="
            id=$(timeout 60 "$hyk" --db "$db" sql "${a[2]}" </dev/null | tail -n 1)
            plik="$dir/${a[1]}.xml"
            printf 'answer %s\n' "$plik" >"$dir/eksport"
            timeout 60 "$hyk" --db "$db" --script "$dir/eksport" EKSPORTXMLVAT7 "$id" 0 </dev/null 2>&1 |
                grep -E '\[E\]|^!|^result' | cut -c1-300
            schemat_pliku "$plik" Deklaracja
            tresc_pliku "$plik"
            ;;
        walidacja)
            echo "== walidacja =="
            id=$(timeout 60 "$hyk" --db "$db" sql "${a[1]}" </dev/null | tail -n 1)
            printf 'press ?Walidacja:Button\nclose\n' >"$dir/walidacja"
            timeout 60 "$hyk" --db "$db" --script "$dir/walidacja" PONEDYCJA --podnag "$id" --request 2 </dev/null 2>&1 |
                sed -n '/^--- system log/,/^> close/p'
            ;;
        akceptacja)
            echo "== akceptacja =="
            id=$(timeout 60 "$hyk" --db "$db" sql "${a[1]}" </dev/null | tail -n 1)
            printf 'select ?sStatus Zaakceptowana\nclose\n' >"$dir/akceptacja"
            timeout 60 "$hyk" --db "$db" --script "$dir/akceptacja" PONEDYCJA --podnag "$id" --request 2 </dev/null 2>&1 |
                grep -E '^! |^\? ' | cut -c1-400
            timeout 60 "$hyk" --db "$db" sql "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = $id" </dev/null | tail -n 1
            ;;
        daty)
            echo "== daty ${a[1]} =="
            tr -d '\r' <"$dir/${a[1]}.xml" | awk '
                /<ZakupWiersz>/ { d = ""; z = ""; w = "" }
                match($0, /<DowodZakupu>[^<]*/) { d = substr($0, RSTART + 13, RLENGTH - 13) }
                match($0, /<DataZakupu>[^<]*/) { z = substr($0, RSTART + 12, RLENGTH - 12) }
                match($0, /<DataWplywu>[^<]*/) { w = substr($0, RSTART + 12, RLENGTH - 12) }
                /<\/ZakupWiersz>/ {
                    n++
                    if (w == "") print "bez daty wplywu: " d
                    else if (w < z) print "wplyw przed wystawieniem: " d " " z " " w
                }
                END { print "zakupy: " n }'
            ;;
        kwartal)
            echo "== kwartal =="
            pliki=()
            for n in ${a[1]}; do pliki+=("$dir/$n.xml"); done
            kwartal "${pliki[@]}"
            ;;
        *) fail "unknown step ${a[0]}" ;;
    esac
done
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
