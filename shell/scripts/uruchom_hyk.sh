# Sourced by the runners that print what several hyk runs did, once hyk and dir are set (after
# sesja_demo.sh): run NAME ARGS... runs hyk ARGS with its output in $dir/NAME.out, a failed run
# shown and failing the runner; q DB SQL prints what SQL reads, without its heading; folder DB DIR
# sets the export folder.
run() {
    local n=$1
    shift
    timeout 120 "$hyk" "$@" </dev/null >"$dir/$n.out" 2>&1 || { cat "$dir/$n.out"; fail "$n"; }
}
q() { timeout 60 "$hyk" --db "$1" sql "$2" </dev/null | tail -n +2; }
# folder DB DIR: the company's export folder (where the register file is written) set to DIR.
folder() {
    run folder --db "$1" sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$2' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'"
}
