# Sourced first by the runners called as `RUNNER HYK DB "EXPECT;..." ["UNEXPECTED;..."] [ARGS...]`
# (a fresh `hyk demo` database each): it sets hyk, db, expect and unexpected, leaves the runner's
# ARGS in "$@", sources sesja_demo.sh (dir, fail, ...) and sprawdz_wyjscie.sh, and makes the
# database. wynik_runnera FILE then shows FILE, checks it against EXPECT and UNEXPECTED and ends
# the runner.
set -u
if [ $# -lt 3 ]; then
    echo "usage: $0 HYK DB EXPECT [UNEXPECTED] [ARGS...]" >&2
    exit 2
fi
hyk=$1 db=$2 expect=$3 unexpected=${4:-}
shift $(($# < 4 ? 3 : 4))
. "$(dirname "${BASH_SOURCE[0]}")/sesja_demo.sh"
. "$(dirname "${BASH_SOURCE[0]}")/sprawdz_wyjscie.sh"
baza_demo
wynik_runnera() {
    cat "$1"
    sprawdz_wyjscie "$1" "$expect" "$unexpected"
    exit 0
}
