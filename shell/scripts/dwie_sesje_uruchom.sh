#!/bin/bash
# Two sessions on one database file, as two users at two terminals: session A opens a window from
# its commands (piped in, so a refused command ends it as a script) and waits; session B runs its
# script to the end; then A goes on. The output of A, of B and of the SQL read afterwards must hold
# each of the EXPECT texts in that order, and none of the UNEXPECTED ones.
#
#   dwie_sesje_uruchom.sh HYK DB EXPORT A_FILE B_FILE SQL "EXPECT;..." ["UNEXPECTED;..."] [SETUP_FILE]
#                         [SETUP_SQL]
#
# A_FILE holds A's commands; a line "#B" marks where A waits while B runs. B_FILE is B's script
# (run with --script, on EXPORT too). SETUP_FILE, when given, is a script run on EXPORT before
# both sessions (to make the declaration they share). The database is a fresh `hyk demo` one;
# SETUP_SQL, when given, is one statement run on it first (a setting, such as the address of a
# stand-in gateway). B_EXPORT, when set in the environment, is what B and the set-up script open
# instead of EXPORT: a procedure and its arguments, split at spaces (another window on what A holds).
# B_SQL, when set in the environment, is one statement B runs instead of its script (what another
# program of the system writes meanwhile, such as the company card).
set -u
if [ $# -lt 7 ]; then
    echo "usage: $0 HYK DB EXPORT A_FILE B_FILE SQL EXPECT [UNEXPECTED] [SETUP_FILE]" >&2
    exit 2
fi
hyk=$1 db=$2 export_=$3 a_file=$4 b_file=$5 sql=$6 expect=$7 unexpected=${8:-} setup=${9:-} setup_sql=${10:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo "$setup_sql"
read -r -a b_export <<<"${B_EXPORT:-$export_}"
if [ -n "$setup" ]; then
    timeout 60 "$hyk" --db "$db" --script "$setup" "${b_export[@]}" </dev/null >"$dir/setup.out" 2>&1 ||
        { cat "$dir/setup.out"; fail "the set-up script"; }
fi

# Session A waits between its two parts while B runs.
sesja_a_start "$export_"
sed -n '1,/^#B$/p' "$a_file" | grep -v '^#' >"$dir/a1"
sed -n '/^#B$/,$p' "$a_file" | grep -v '^#' >"$dir/a2"
cat "$dir/a1" >&7
await $(( $(wc -l <"$dir/a1") + 1 ))

if [ -n "${B_SQL:-}" ]; then
    timeout 60 "$hyk" --db "$db" sql "$B_SQL" </dev/null >"$dir/b.out" 2>&1
else
    timeout 60 "$hyk" --db "$db" --script "$b_file" "${b_export[@]}" </dev/null >"$dir/b.out" 2>&1
fi
b_rc=$?

sesja_a_koniec "$dir/a2" "$sql"
pokaz_wyjscie "session A (ended with $a_rc)|$dir/a.out" "session B (ended with $b_rc)|$dir/b.out"
[ "$b_rc" = 0 ] || fail "session B ended with $b_rc"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
