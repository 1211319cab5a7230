# Sourced by the runners of the terminal sessions, once hyk (the program) and db (the database
# file) are set. It makes the runner's scratch directory dir, and at exit removes it and the
# database and stops the background sessions whose pids are in apid and lpid; it gives fail,
# baza_demo, prompts, await, sesja_a_start, sesja_a_koniec, blokada_start, blokada_koniec and
# pokaz_wyjscie.
dir=$(mktemp -d "${db}.XXXXXX") || exit 2
apid= lpid=
cleanup() {
    exec 7>&- 8>&- 2>/dev/null
    [ -n "$apid" ] && kill "$apid" 2>/dev/null
    [ -n "$lpid" ] && kill "$lpid" 2>/dev/null
    rm -rf "$dir" "$db" "$db-wal" "$db-shm" "$db-lock" "$db-klucze"
    # What the demo writes beside its database: exported files, certificates, the gateway's store
    # and the payroll database.
    local rdzen=${db%.*}
    rm -rf "$rdzen-eksport" "$rdzen-cert" "$rdzen-gateway" "${rdzen}_place.db"
}
trap cleanup EXIT
# The runner's own stderr kept on descriptor 6: a failure inside a block whose output goes to a
# file (removed at exit) is still seen.
exec 6>&2
fail() {
    echo "FAIL: $*" >&6
    exit 1
}
export HYK_KLUCZE="$db-klucze"
# How long the hyk of a runner that holds the write lock (blokada_start) waits for it before it
# fails (HYK_BUSY_MS, exported by that runner): a second, not a user's 10 s. The lock stays until
# the runner lets it go however long hyk waits, so a longer wait would only cost the test's time.
blokada_czekanie_ms=1000

# baza_demo [SETUP_SQL]: a fresh `hyk demo` database in db, then the set-up statement when one is
# given. The demo's own report does not count, only the database it leaves.
baza_demo() {
    rm -f "$db" "$db-wal" "$db-shm"
    # The test run's sample copied where it made one (the same state), else the demo itself.
    if [ -z "${HYK_DEMO_WZOR:-}" ] ||
        ! bash "$(dirname "${BASH_SOURCE[0]}")/wzor_demo.sh" copy "$HYK_DEMO_WZOR" "$db" </dev/null; then
        timeout 60 "$hyk" --db "$db" demo </dev/null >/dev/null 2>&1
    fi
    [ -f "$db" ] || fail "hyk demo made no database"
    if [ -n "${1:-}" ]; then
        timeout 60 "$hyk" --db "$db" sql "$1" </dev/null >"$dir/setup_sql.out" 2>&1 ||
            { cat "$dir/setup_sql.out"; fail "the set-up statement"; }
    fi
}

# A session prompts ("> ") for each line it reads, at the start of a line (a command that prints
# nothing leaves two prompts on one line): it has carried out the lines sent so far when it
# prompts for the one after them. prompts counts the prompts in session A's output $dir/a.out;
# await N waits until there are N of them while A (pid apid) runs.
prompts() { awk '{ while (substr($0, 1, 2) == "> ") { ++n; $0 = substr($0, 3) } } END { print n + 0 }' "$dir/a.out"; }
await() {
    for _ in $(seq 600); do
        [ "$(prompts)" -ge "$1" ] && return 0
        kill -0 "$apid" 2>/dev/null || { cat "$dir/a.out"; fail "session A ended early"; }
        sleep 0.1
    done
    cat "$dir/a.out"
    fail "session A did not carry out its commands"
}

# sesja_a_start EXPORT: session A opens EXPORT (a procedure and its arguments, split at spaces) on
# db, reading its commands from a FIFO held open
# on descriptor 7, so that it waits between the parts the runner sends.
sesja_a_start() {
    mkfifo "$dir/a.in" || fail "mkfifo"
    local a_export
    read -r -a a_export <<<"$1"
    timeout 120 "$hyk" --db "$db" "${a_export[@]}" <"$dir/a.in" >"$dir/a.out" 2>&1 &
    apid=$!
    exec 7>"$dir/a.in"
}
# sesja_a_koniec FILE SQL: session A gets its last commands from FILE and ends (its status in
# a_rc); then SQL reads what is stored, into $dir/sql.out.
sesja_a_koniec() {
    cat "$1" >&7
    exec 7>&-
    wait "$apid"
    a_rc=$?
    apid=
    timeout 60 "$hyk" --db "$db" sql "$2" </dev/null >"$dir/sql.out" 2>&1
}
# blokada_start: sqlite3 (pid lpid) takes the database's write lock (BEGIN EXCLUSIVE), as a second
# program writing to the file would, and holds it until blokada_koniec; it reads its commands from
# a FIFO held open on descriptor 8. Needs the sqlite3 program (Debian package sqlite3).
blokada_start() {
    command -v sqlite3 >/dev/null || fail "the sqlite3 program is needed (apt-get install sqlite3)"
    mkfifo "$dir/l.in" || fail "mkfifo"
    sqlite3 "$db" <"$dir/l.in" >"$dir/l.out" 2>&1 &
    lpid=$!
    exec 8>"$dir/l.in"
    # The probe below takes the lock for a moment: the holder waits for it rather than failing.
    echo ".timeout 10000" >&8
    echo "BEGIN EXCLUSIVE;" >&8
    local locked=
    for _ in $(seq 100); do
        if ! sqlite3 -cmd ".timeout 0" "$db" "BEGIN IMMEDIATE; ROLLBACK;" >/dev/null 2>&1; then
            locked=1
            break
        fi
        sleep 0.1
    done
    [ -n "$locked" ] || fail "sqlite3 did not take the write lock: $(cat "$dir/l.out")"
}
blokada_koniec() {
    echo "ROLLBACK;" >&8
    exec 8>&-
    wait "$lpid"
    lpid=
}
# pokaz_wyjscie "TITLE|FILE"...: each session's output under its title, then what SQL read, put
# together in $dir/all and shown.
pokaz_wyjscie() {
    local c
    for c in "$@"; do
        echo "== ${c%%|*} =="
        cat "${c#*|}"
    done >"$dir/all"
    { echo "== stored =="; cat "$dir/sql.out"; } >>"$dir/all"
    cat "$dir/all"
}
