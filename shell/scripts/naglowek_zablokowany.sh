#!/bin/bash
# The header of a declaration that left "Bufor" cannot be edited: on a fresh `hyk demo` database
# (after SETUP_FILE, when given, has run on ID_EXPORT, e.g. to accept the declaration) the
# declaration that ID_SQL finds is opened once per case by EXPORT_ARGS (with @ID@ standing for its
# id), the case's tab chosen, its command typed into one header control and the declaration
# saved. Each command must be refused: the script stops at it (hyk ends with status 1), and
# afterwards the declaration's header and items read as before the first case.
#
#   naglowek_zablokowany.sh HYK DB ID_SQL "EXPORT_ARGS" "TAB|COMMAND;TAB|COMMAND;..." [SETUP_FILE]
set -u
if [ $# -lt 5 ]; then
    echo "usage: $0 HYK DB ID_SQL \"EXPORT_ARGS\" \"TAB|COMMAND;...\" [SETUP_FILE]" >&2
    exit 2
fi
hyk=$1 db=$2 id_sql=$3 export_args=$4 cases=$5 setup=${6:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
id=$(timeout 60 "$hyk" --db "$db" sql "$id_sql" </dev/null | tail -n 1)
[[ "$id" =~ ^[0-9]+$ ]] || fail "ID_SQL gave no id: $id"
read -r -a args <<<"${export_args//@ID@/$id}"
if [ -n "$setup" ]; then
    timeout 60 "$hyk" --db "$db" --script "$setup" "${args[@]}" </dev/null >"$dir/setup.out" 2>&1 ||
        { cat "$dir/setup.out"; fail "the set-up script"; }
fi
# What is stored of the declaration: its period, status, office and change counter, and its items.
stored() {
    timeout 60 "$hyk" --db "$db" sql "SELECT (SELECT PON_Rok || '.' || PON_Miesiac || ' status ' || PON_Status || ' urzad ' || PON_USNumer || ' zmiany ' || PON_LicznikZmian FROM HYK.PodNag WHERE PON_GIDNumer = $id) || ' | ' || (SELECT group_concat(POE_GIDLp || '=' || IFNULL(POE_Opis, '') || '/' || IFNULL(POE_KwotaL, ''), ';') FROM HYK.PodElem WHERE POE_GIDNumer = $id)" </dev/null | tail -n 1
}
before=$(stored)
echo "stored before: $before"
failed=0
IFS=';' read -r -a list <<<"$cases"
for c in "${list[@]}"; do
    tab=${c%%|*} cmd=${c#*|}
    printf 'select ?CurrentTab %s\n%s\npress ?Cli_Zapisz\n' "$tab" "$cmd" >"$dir/case.txt"
    timeout 60 "$hyk" --db "$db" --script "$dir/case.txt" "${args[@]}" </dev/null >"$dir/case.out" 2>&1
    rc=$?
    stop=$(grep -F "line 2: $cmd: " "$dir/case.out" | tail -n 1)
    if [ "$rc" = 1 ] && [ -n "$stop" ]; then
        why=${stop#*"line 2: $cmd: "}
        echo "refused: $cmd (${why%; the script stops})"
    else
        echo "NOT REFUSED (status $rc): $cmd"
        tail -n 5 "$dir/case.out"
        failed=1
    fi
done
after=$(stored)
echo "stored after: $after"
[ "$before" = "$after" ] || fail "the declaration changed"
[ "$failed" = 0 ] || fail "a header control took a value"
echo "nothing stored"
exit 0
