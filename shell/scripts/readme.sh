#!/bin/bash
# Every command the README and the documents it links (docs/*.md) show, run as a new user types it
# in a folder of their own (not the repository's root): the commands of their indented blocks and
# the ones they quote in their text (`build/hyk ...`, `hyk ...`, `make ...`). readme.polecenia,
# beside this file, holds them in cases and says what each prints; a README command without its entry, or an entry the README no longer
# shows, fails the test, as does a command that fails or prints other than described.
#
#   readme.sh HYK DATABASE SOURCE GATEWAY DAY DOCUMENT...
#
# DOCUMENT: the README and the documents it links, as script_tests.cmake lists them (HYK_DOKUMENTY).
#
# Every case runs twice: in a folder laid out as a fresh clone (its `shell/` copied from the
# source, `build/` the build's folder, the programs `hyk` on PATH), where the commands run exactly
# as the README writes them; and in a folder outside the repository, where `build/hyk`,
# `build/hyk-gateway` and a leading `hyk` stand for the build's programs and `shell/` for the
# clone's folder of that name, as a user outside the root writes them. That second run is made on
# the scripts' day DAY (HYK_DZIS) alone: on the other days the README's commands run in the
# clone's layout only, as what a day changes, the dates and periods the commands print, is the
# same in either folder.
# Besides: the scripts the README's table of example scripts names each have a test that runs them
# (a `SCRIPT NAME.txt` of a test file beside them), and the make commands the README says CI runs
# are those `.ci/run` runs.
# A case of readme.polecenia:
#   == NAME [demo|none]        a folder of its own, with a copy of the sample as demo.db (demo) or
#                              nothing (none)
#   readme: COMMAND            a README command, run as it stands
#   reduced: COMMAND           a README command that needs minutes, the network or a server, run
#   as: SHELL                  as SHELL instead (the file's comments say why)
#   do: SHELL                  a step of the case's own (a set-up, or a read-back)
#   expect: TEXT               the last command's output holds TEXT (after the texts before it)
#   absent: TEXT               it does not hold TEXT
#   rc: N                      its status (default 0)
set -u
hyk=$1 src=$3 gw=$4 dzien_skryptow=${5:?the day of the scripts}
build=$(dirname "$hyk")
lista=$(dirname "$0")/readme.polecenia
shift 5
dokumenty=("$@")
[ ${#dokumenty[@]} -gt 0 ] || { echo "usage: $0 HYK DATABASE SOURCE GATEWAY DAY DOCUMENT..." >&2; exit 2; }
wzor=${HYK_DEMO_WZOR:-}
fail=0
blad() { echo "FAIL: $*"; fail=1; }

# The README's commands, one a line.
polecenia=$(mktemp)
trap 'rm -f "$polecenia"' EXIT
for d in "${dokumenty[@]}"; do
    grep -E '^ {4,}(build/|make |hyk )' "$d" | sed -E 's/^ +//; s/ {2,}# .*$//; s/ +$//'
    tr '\n' ' ' <"$d" | grep -oE '`(build/hyk|hyk |make )[^`]*`' | tr -d '`' | tr -s ' '
done | sort -u >"$polecenia"

# Every README command has its entry, every entry its README command.
mapfile -t wpisy < <(sed -nE 's/^(readme|reduced): //p' "$lista" | sort -u)
while IFS= read -r p; do
    printf '%s\n' "${wpisy[@]}" | grep -qxF -- "$p" || blad "the README's command has no entry in readme.polecenia: $p"
done <"$polecenia"
for w in "${wpisy[@]}"; do
    grep -qxF -- "$w" "$polecenia" || blad "readme.polecenia names a command the README does not show: $w"
done

# The example scripts the README's table names (a `*` stands for every script of that prefix):
# each has its test file.
skrypty=$(cat "${dokumenty[@]}" | sed -n '/^| procedure | window | scripts (examples) |$/,/^$/p' | sed -n '3,$p' | awk -F'|' '{print $4}' | grep -oE '`[a-z0-9_*]+`' | tr -d '`')
[ -n "$skrypty" ] || blad "the README's table of example scripts was not found"
for s in $skrypty; do
    for f in "$src"/shell/scripts/$s.txt; do
        [ -f "$f" ] || { blad "the README names the example script $s, which shell/scripts does not hold"; continue; }
        b=$(basename "$f")
        # Its own test file, a test file that names it, or (one of a `*` of the table) the
        # prefix's test file naming the rest of its name.
        k=${b%.txt} p=${s%\*}
        [ -f "$src/shell/scripts/$k.test.cmake" ] || grep -qF "$b" "$src"/shell/scripts/*.cmake ||
            { [ "$p" != "$s" ] && grep -qw -- "${k#"$p"}" "$src/shell/scripts/${p%_}.test.cmake" 2>/dev/null; } ||
            blad "no test runs the README's example script $b"
    done
done

# The make commands CI runs (its defaults put in) are the ones the README says it runs.
ci=$(grep -E '^make ' "$src/.ci/run" | sed -E 's/"\$\{[A-Z_]+:-([^}]*)\}"/\1/g' | sort)
wg_readme=$(cat "${dokumenty[@]}" | tr '\n' ' ' | grep -oE 'CI \(`\.ci/run`\) runs[^:]*' | grep -oE '`make [^`]*`' | tr -d '`' | sort)
[ -n "$ci" ] && [ "$ci" = "$wg_readme" ] || blad "CI (.ci/run) runs [$(echo $ci)], the README says it runs [$(echo $wg_readme)]"

# A command as the user types it: as it stands in the clone's layout, else outside the root.
jako_uzytkownik() {
    local c=$1
    [ "$tryb" = klon ] && { printf '%s' "$c"; return; }
    c=$(sed -E "s#(^|[ \"'(])build/hyk-gateway#\\1$gw#g; s#(^|[ \"'(])build/hyk#\\1$hyk#g; s#^hyk #$hyk #; s#(^|[ \"'(])shell/#\\1$src/shell/#g" <<<"$c")
    printf '%s' "$c"
}

folder=$PWD
sprawdz() {   # the last command's checks
    local nazwa=$1
    [ "$kod" = "$oczekiwany_kod" ] || { blad "$nazwa: $polecenie ended with $kod, expected $oczekiwany_kod"; cat "$wyjscie"; }
    local reszta
    reszta=$(cat "$wyjscie")
    for t in "${oczekiwane[@]}"; do
        if [[ "$reszta" == *"$t"* ]]; then
            reszta=${reszta#*"$t"}
        else
            blad "$nazwa: $polecenie: the output does not hold (in order): $t"
            cat "$wyjscie"
        fi
    done
    for t in "${nieobecne[@]}"; do
        grep -qF -- "$t" "$wyjscie" && blad "$nazwa: $polecenie: the output holds: $t"
    done
}
uruchom() {   # runs the pending command, if any, and checks it
    [ -n "$polecenie" ] || return 0
    (cd "$sprawa" && PATH="$sciezka" HYK="$hyk" GW="$gw" SRC="$src" BUILD="$build" timeout 600 bash -c "$polecenie" </dev/null >"$wyjscie" 2>&1)
    kod=$?
    echo "--- $tryb/$nazwa: $polecenie (status $kod)"
    sprawdz "$nazwa"
    polecenie=
}

# The clone's layout: what a clone holds that the commands name.
klon=$folder/klon
rm -rf "$klon" && mkdir -p "$klon/bin" && cp -r "$src/shell" "$klon/shell" && ln -s "$hyk" "$klon/bin/hyk" ||
    blad "the clone's layout could not be made"

wyjscie=$folder/wyjscie.txt
tryby="klon inny"
[ "${HYK_DZIS:-}" = "$dzien_skryptow" ] || tryby=klon
for tryb in $tryby; do
if [ "$tryb" = klon ]; then sciezka=$klon/bin:$PATH; else sciezka=$PATH; fi
polecenie= nazwa= sprawa= kod=0 oczekiwany_kod=0 oczekiwane=() nieobecne=()
while IFS= read -r linia || [ -n "$linia" ]; do
    case "$linia" in
    '#'*|'') continue ;;
    '== '*)
        uruchom
        read -r nazwa baza <<<"${linia#== }"
        sprawa=$folder/$tryb/$nazwa
        rm -rf "$sprawa" && mkdir -p "$sprawa"
        [ "$tryb" = klon ] && ln -s "$build" "$sprawa/build" && ln -s "$klon/shell" "$sprawa/shell"
        if [ "${baza:-none}" = demo ]; then
            if [ -z "$wzor" ] || ! bash "$src/shell/scripts/wzor_demo.sh" copy "$wzor" "$sprawa/demo.db"; then
                (cd "$sprawa" && "$hyk" --db demo.db demo </dev/null >/dev/null 2>&1) || blad "$nazwa: the sample could not be made"
            fi
        fi
        ;;
    'readme: '*|'do: '*|'as: '*)
        uruchom
        polecenie=$(jako_uzytkownik "${linia#*: }") oczekiwany_kod=0 oczekiwane=() nieobecne=()
        ;;
    'reduced: '*) uruchom ;;
    'expect: '*) oczekiwane+=("$(printf '%b' "${linia#expect: }")") ;;
    'absent: '*) nieobecne+=("$(printf '%b' "${linia#absent: }")") ;;
    'rc: '*) oczekiwany_kod=${linia#rc: } ;;
    *) blad "readme.polecenia: a line of no kind: $linia" ;;
    esac
done <"$lista"
uruchom
done
[ "$fail" = 0 ] && echo "every README command ran as described"
exit "$fail"
