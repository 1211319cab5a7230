#!/bin/bash
# A save under a file-size limit (ulimit -f): the write that passes the limit fails, the save says
# so (1012 with the database's reason) and rolls back, and hyk ends as usual rather than by the
# signal; what is stored is as before the save.
#
#   limit_pliku.sh HYK DB SCRIPT BLOCKS SQL "EXPECT;..." [PROCEDURE ARGS...]
#
# SCRIPT drives VAT7LISTA (or the PROCEDURE given, with its ARGS) on a fresh `hyk demo` database DB
# under a limit of BLOCKS blocks; SQL is read (without the limit) before and after, and must read
# the same.
set -u
if [ $# -lt 6 ]; then
    echo "usage: $0 HYK DB SCRIPT BLOCKS SQL EXPECT" >&2
    exit 2
fi
hyk=$1 db=$2 script=$3 limit=$4 sql=$5 expect=$6
shift 6
procedura=("$@")
[ ${#procedura[@]} -gt 0 ] || procedura=(VAT7LISTA)
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
przed=$(timeout 60 "$hyk" --db "$db" sql "$sql" </dev/null 2>&1)
(ulimit -f "$limit" && exec timeout 60 "$hyk" --db "$db" --script "$script" "${procedura[@]}") </dev/null >"$dir/out" 2>&1
rc=$?
po=$(timeout 60 "$hyk" --db "$db" sql "$sql" </dev/null 2>&1)
cat "$dir/out"
printf '== stored before ==\n%s\n== stored after ==\n%s\n' "$przed" "$po"
[ "$rc" = 0 ] || fail "hyk ended with $rc under the limit"
[ "$przed" = "$po" ] || fail "the refused save changed what is stored"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/out" "$expect" ""
exit 0
