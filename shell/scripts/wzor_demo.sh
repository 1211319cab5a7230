#!/bin/bash
# The sample database made once per test run and copied into each test's folder, in place of a
# `hyk demo` per test (the demo takes seconds, a copy milliseconds).
#
#   wzor_demo.sh make HYK PATTERN   runs `hyk --db PATTERN demo` (made anew) and records the day
#                                   and the stored texts that name its folder
#   wzor_demo.sh copy PATTERN DB    puts a copy at DB, as `hyk --db DB demo` would have left it
#
# The demo names what it writes beside its database after the database (STEM-eksport, STEM-cert,
# STEM-gateway, STEM_place.db, DB-klucze, the user's transfer key) and stores some of those paths
# (the certificate and export folders, the payroll folder and data source, a written file): a copy
# gets its files under its own name and those texts rewritten. `copy` ends with 3, leaving nothing,
# where the pattern cannot serve: absent, or made on another day (the demo's data follow "today").
# The pattern's folder is locked (flock, on a file beside it): `make` and `remove` hold it alone,
# each copy shares it, so that no copy reads a pattern being made or removed by another run of the
# tests in the same build tree; a copy that finds none makes the caller run the demo.
#
#   wzor_demo.sh remove PATTERN     removes the pattern's folder
#
# Needs the sqlite3 program (Debian package sqlite3) and flock (util-linux).
set -u
tryb=${1:-}
# A path's folder and last name, as dirname and basename give them for the absolute and relative
# file paths used here; by the shell itself, as a copy runs before every test and a process each
# would cost it more than the copy.
folder_of() {
    local p=${1%/}
    case "$p" in
    */*) p=${p%/*}; printf '%s' "${p:-/}" ;;
    *) printf '.' ;;
    esac
}
name_of() {
    local p=${1%/}
    printf '%s' "${p##*/}"
}
# The lock of the pattern's folder, taken on descriptor 9 (exclusive with -x, shared with -s).
zamek() {
    local f
    f=$(folder_of "$1")
    exec 9>>"$(folder_of "$f")/$(name_of "$f").lock" && flock -w 300 "$2" 9
}
# The payroll stand-in's data source: the database's name with "_place", only the characters a
# data source may hold (as the demo names it).
zrodlo() {
    local s
    s=$(name_of "$1")
    s=${s%.*}_place
    printf '%s' "${s//[^A-Za-z0-9_.-]/_}"
}
# A text as an SQL literal.
literal() { printf "'%s'" "${1//\'/\'\'}"; }

case "$tryb" in
make)
    [ $# -eq 3 ] || { echo "usage: wzor_demo.sh make HYK PATTERN" >&2; exit 2; }
    hyk=$2 wzor=$3
    folder=$(folder_of "$wzor")
    mkdir -p "$(folder_of "$folder")" && zamek "$wzor" -x || exit 2
    rm -rf "$folder" && mkdir -p "$folder" || exit 2
    HYK_KLUCZE="$wzor-klucze" timeout 300 "$hyk" --db "$wzor" demo </dev/null >"$folder/demo.out" 2>&1 9>&-
    rc=$?
    if [ "$rc" != 0 ] || [ ! -f "$wzor" ]; then
        cat "$folder/demo.out"
        echo "FAIL: hyk demo ended with $rc" >&2
        exit 1
    fi
    # Every stored text column that names the pattern's folder or data source: the ones a copy
    # rewrites. Found by looking, so that a path the demo stores later is rewritten too.
    : >"$folder/szukaj.sql"
    w_folder=$(literal "$folder") w_zrodlo=$(literal "$(zrodlo "$wzor")")
    while IFS='|' read -r tabela kolumna; do
        k="CAST(\"$kolumna\" AS TEXT)"
        echo "SELECT '$tabela', '$kolumna' WHERE EXISTS (SELECT 1 FROM \"$tabela\" WHERE instr($k, $w_folder) > 0 OR instr($k, $w_zrodlo) > 0);" >>"$folder/szukaj.sql"
    done < <(sqlite3 "$wzor" "SELECT m.name || '|' || p.name FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite%'") || exit 1
    sqlite3 -separator ' ' "$wzor" <"$folder/szukaj.sql" >"$wzor.kolumny" || exit 1
    rm -f "$folder/szukaj.sql"
    date +%F >"$wzor.dzien"
    exit 0
    ;;
copy)
    [ $# -eq 3 ] || { echo "usage: wzor_demo.sh copy PATTERN DB" >&2; exit 2; }
    wzor=$2 db=$3
    [ -d "$(folder_of "$wzor")" ] && zamek "$wzor" -s || exit 3
    dzien=
    [ -f "$wzor.dzien" ] && dzien=$(<"$wzor.dzien")
    [ -f "$wzor" ] && [ -f "$wzor.kolumny" ] && [ "$dzien" = "$(printf '%(%F)T' -1)" ] || exit 3
    [ ! -e "$wzor-wal" ] || exit 3
    z_folder=$(folder_of "$wzor") z_rdzen=${wzor%.*}
    folder=$(cd "$(folder_of "$db")" && pwd) || exit 2
    rdzen=$folder/$(name_of "${db%.*}")
    db=$folder/$(name_of "$db")
    # What the demo leaves beside DB; a copy that fails leaves none of it, for the demo to make.
    usun() {
        rm -rf "$db" "$db-wal" "$db-shm" "$db-klucze" "$rdzen-eksport" "$rdzen-cert" "$rdzen-gateway" \
               "$folder/$(zrodlo "$db").db"
    }
    nieudana() { usun; exit 2; }
    usun
    cp -a "$wzor" "$db" || nieudana
    if [ -d "$wzor-klucze" ]; then cp -a "$wzor-klucze" "$db-klucze" || nieudana; fi
    for s in -eksport -cert -gateway; do
        if [ -e "$z_rdzen$s" ]; then cp -a "$z_rdzen$s" "$rdzen$s" || nieudana; fi
    done
    if [ -e "$z_folder/$(zrodlo "$wzor").db" ]; then
        cp -a "$z_folder/$(zrodlo "$wzor").db" "$folder/$(zrodlo "$db").db" || nieudana
    fi
    # The stored paths: the pattern's named files first (STEM-eksport...), then its folder, then its
    # data source.
    z_zrodlo=$(zrodlo "$wzor") d_zrodlo=$(zrodlo "$db")
    sql="BEGIN;"
    while read -r tabela kolumna; do
        [ -n "$tabela" ] || continue
        k="\"$kolumna\""
        sql+="UPDATE \"$tabela\" SET $k = replace(replace(replace($k, $(literal "$z_rdzen"), $(literal "$rdzen")), $(literal "$z_folder"), $(literal "$folder")), $(literal "$z_zrodlo"), $(literal "$d_zrodlo")) WHERE typeof($k) = 'text';"
    done <"$wzor.kolumny"
    sql+="COMMIT;"
    sqlite3 "$db" "$sql" || nieudana
    exit 0
    ;;
remove)
    [ $# -eq 2 ] || { echo "usage: wzor_demo.sh remove PATTERN" >&2; exit 2; }
    [ -d "$(folder_of "$(folder_of "$2")")" ] || exit 0
    zamek "$2" -x || exit 2
    rm -rf "$(folder_of "$2")"
    exit 0
    ;;
*)
    echo "usage: wzor_demo.sh make HYK PATTERN | copy PATTERN DB | remove PATTERN" >&2
    exit 2
    ;;
esac
