#!/bin/bash
# A new company (`hyk --db FILE init`), every table of its database read back with `hyk sql`: the
# runner prints each table that holds rows with its count, the tables of a company (ARGS) that
# hold none, and every other table that holds rows (a company starts without the sample's
# documents, staged payroll declarations or definitions), then the definitions it holds.
#
#   init_tabele.sh HYK DB "EXPECT;..." "UNEXPECTED;..." TABLE...
set -u
if [ $# -lt 4 ]; then
    echo "usage: $0 HYK DB EXPECT UNEXPECTED TABLE..." >&2
    exit 2
fi
hyk=$1 db=$2 expect=$3 unexpected=$4
shift 4
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
rm -f "$db"
timeout 60 "$hyk" --db "$db" init </dev/null >"$dir/init.out" 2>&1 || { cat "$dir/init.out"; fail "init"; }
firmy=" $* "
{
    # The tables as the database lists them (the schema's own name list, not the program's).
    tabele=$(sqlite3 "$db" "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name") ||
        fail "the table list"
    [ -n "$tabele" ] || fail "no tables"
    for t in $tabele; do
        n=$(timeout 60 "$hyk" --db "$db" sql "SELECT COUNT(*) FROM HYK.$t" </dev/null 2>&1 | tail -n 1)
        case "$n" in '' | *[!0-9]*) fail "the count of $t: $n" ;; esac
        if [ "$n" -gt 0 ]; then
            echo "tabela $t: $n"
            case "$firmy" in *" $t "*) ;; *) echo "poza firmą: $t ($n)" ;; esac
        else
            case "$firmy" in *" $t "*) echo "pusta tabela firmy: $t" ;; esac
        fi
    done
    timeout 60 "$hyk" --db "$db" sql "SELECT 'definicja', DPN_Symbol, DPN_Wersja FROM HYK.DefPodNag ORDER BY DPN_ID" </dev/null 2>&1
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
