# Sourced by the runners that print what several hyk runs did, once hyk and dir are set (after
# sesja_demo.sh): run NAME ARGS... runs hyk ARGS with its output in $dir/NAME.out, a failed run
# shown and failing the runner; q DB SQL prints what SQL reads, without its heading.
run() {
    local n=$1
    shift
    timeout 120 "$hyk" "$@" </dev/null >"$dir/$n.out" 2>&1 || { cat "$dir/$n.out"; fail "$n"; }
}
q() { timeout 60 "$hyk" --db "$1" sql "$2" </dev/null | tail -n +2; }
