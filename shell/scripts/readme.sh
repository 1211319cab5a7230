#!/bin/bash
# Every command the README shows, run as a new user types it in a folder of their own (not the
# repository's root): the commands of its indented blocks and the ones it quotes in its text
# (`build/hyk ...`, `hyk ...`, `make ...`). readme.polecenia, beside this file, holds them in cases
# and says what each prints; a README command without its entry, or an entry the README no longer
# shows, fails the test, as does a command that fails or prints other than described.
#
#   readme.sh HYK DATABASE SOURCE GATEWAY
#
# In a command `build/hyk`, `build/hyk-gateway` and a leading `hyk` stand for the build's programs
# and `shell/` for the clone's folder of that name, as a user outside the root writes them.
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
hyk=$1 src=$3 gw=$4
build=$(dirname "$hyk")
lista=$(dirname "$0")/readme.polecenia
readme=$src/README.md
wzor=${HYK_DEMO_WZOR:-}
fail=0
blad() { echo "FAIL: $*"; fail=1; }

# The README's commands, one a line.
polecenia=$(mktemp)
trap 'rm -f "$polecenia"' EXIT
{
    grep -E '^ {4,}(build/|make |hyk )' "$readme" | sed -E 's/^ +//; s/ {2,}# .*$//; s/ +$//'
    tr '\n' ' ' <"$readme" | grep -oE '`(build/hyk|hyk |make )[^`]*`' | tr -d '`' | tr -s ' '
} | sort -u >"$polecenia"

# Every README command has its entry, every entry its README command.
mapfile -t wpisy < <(sed -nE 's/^(readme|reduced): //p' "$lista" | sort -u)
while IFS= read -r p; do
    printf '%s\n' "${wpisy[@]}" | grep -qxF -- "$p" || blad "the README's command has no entry in readme.polecenia: $p"
done <"$polecenia"
for w in "${wpisy[@]}"; do
    grep -qxF -- "$w" "$polecenia" || blad "readme.polecenia names a command the README does not show: $w"
done

# A command as the user types it outside the root.
jako_uzytkownik() {
    local c=$1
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
    (cd "$sprawa" && HYK="$hyk" GW="$gw" SRC="$src" BUILD="$build" timeout 600 bash -c "$polecenie" </dev/null >"$wyjscie" 2>&1)
    kod=$?
    echo "--- $nazwa: $polecenie (status $kod)"
    sprawdz "$nazwa"
    polecenie=
}

polecenie= nazwa= sprawa= kod=0 oczekiwany_kod=0 oczekiwane=() nieobecne=() czeka=
wyjscie=$folder/wyjscie.txt
while IFS= read -r linia || [ -n "$linia" ]; do
    case "$linia" in
    '#'*|'') continue ;;
    '== '*)
        uruchom
        read -r nazwa baza <<<"${linia#== }"
        sprawa=$folder/$nazwa
        rm -rf "$sprawa" && mkdir -p "$sprawa"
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
[ "$fail" = 0 ] && echo "every README command ran as described"
exit "$fail"
