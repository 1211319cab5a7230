#!/bin/bash
# Two runs of the program press the same step at once: sessions A and B each carry out SCRIPT on
# EXPORT up to its last command; then, while sqlite3 holds the database's write lock (as a third
# program writing would), both are given that last command, and a moment later the lock goes and
# both finish, one after the other as the database lets them. Which of the two finishes first is
# not known, so the output of both (A's then B's) and of SQL read afterwards ends with a line per
# COUNT text counting the lines of both sessions that hold it ("liczba TEXT: N"); the whole must
# hold each of the EXPECT texts in that order and none of the UNEXPECTED ones.
#
#   dts_import_dwa_razy.sh HYK DB EXPORT SCRIPT SQL "COUNT;..." "EXPECT;..." ["UNEXPECTED;..."]
#
# The database is a fresh `hyk demo` one. Needs the sqlite3 program (Debian package sqlite3).
set -u
if [ $# -lt 7 ]; then
    echo "usage: $0 HYK DB EXPORT SCRIPT SQL COUNT EXPECT [UNEXPECTED]" >&2
    exit 2
fi
hyk=$1 db=$2 export_=$3 script=$4 sql=$5 count=$6 expect=$7 unexpected=${8:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo

grep -v '^#' "$script" | grep -v '^$' >"$dir/polecenia"
head -n -1 "$dir/polecenia" >"$dir/przed"
tail -n 1 "$dir/polecenia" >"$dir/ostatnie"
n=$(wc -l <"$dir/przed")

# Both sessions wait for the lock well past the time it is held. Each reads its commands from a
# FIFO (A's on descriptor 7, B's on 9) and prompts for the next one once it has carried out those
# before it.
export HYK_BUSY_MS=60000
bpid=
mkfifo "$dir/a.in" "$dir/b.in" || fail "mkfifo"
timeout 120 "$hyk" --db "$db" "$export_" <"$dir/a.in" >"$dir/a.out" 2>&1 &
apid=$!
exec 7>"$dir/a.in"
timeout 120 "$hyk" --db "$db" "$export_" <"$dir/b.in" >"$dir/b.out" 2>&1 &
bpid=$!
exec 9>"$dir/b.in"
trap 'exec 9>&- 2>/dev/null; [ -n "$bpid" ] && kill "$bpid" 2>/dev/null; cleanup' EXIT
cat "$dir/przed" >&7
cat "$dir/przed" >&9
await $((n + 1))
for _ in $(seq 600); do
    [ "$(awk '{ while (substr($0, 1, 2) == "> ") { ++k; $0 = substr($0, 3) } } END { print k + 0 }' "$dir/b.out")" -ge $((n + 1)) ] && break
    kill -0 "$bpid" 2>/dev/null || { cat "$dir/b.out"; fail "session B ended early"; }
    sleep 0.1
done

blokada_start
cat "$dir/ostatnie" >&7
cat "$dir/ostatnie" >&9
# A moment for each to reach its wait for the lock.
sleep 2
blokada_koniec
exec 7>&- 9>&-
wait "$apid"
a_rc=$?
apid=
wait "$bpid"
b_rc=$?
bpid=
timeout 60 "$hyk" --db "$db" sql "$sql" </dev/null >"$dir/sql.out" 2>&1
pokaz_wyjscie "session A (ended with $a_rc)|$dir/a.out" "session B (ended with $b_rc)|$dir/b.out"
IFS=';' read -r -a texts <<<"$count"
for t in "${texts[@]}"; do
    echo "liczba $t: $(cat "$dir/a.out" "$dir/b.out" | grep -cF -- "$t")"
done | tee -a "$dir/all"
[ "$a_rc" = 0 ] || fail "session A ended with $a_rc"
[ "$b_rc" = 0 ] || fail "session B ended with $b_rc"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
