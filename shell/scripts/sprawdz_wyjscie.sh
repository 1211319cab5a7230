# Sourced by the runners of the terminal sessions: sprawdz_wyjscie FILE EXPECT UNEXPECTED checks that
# FILE holds each of the texts of EXPECT (separated by ";") in that order and none of those of
# UNEXPECTED; a miss ends the runner through its `fail`.
sprawdz_wyjscie() {
    local rest t
    local -a texts
    rest=$(cat "$1")
    IFS=';' read -r -a texts <<<"$2"
    for t in "${texts[@]}"; do
        case "$rest" in
            *"$t"*) rest=${rest#*"$t"} ;;
            *) fail "not in the output (in order): $t" ;;
        esac
    done
    if [ -n "$3" ]; then
        IFS=';' read -r -a texts <<<"$3"
        for t in "${texts[@]}"; do
            grep -qF -- "$t" "$1" && fail "in the output, but should not be: $t"
        done
    fi
    return 0
}
