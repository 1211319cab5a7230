#!/bin/bash
# The XML writer's target as the user names it: the demo's JPK_V7M 9030 written by
# `JPKGeneracjaXML 9030 0 PATH` onto names that already hold something in a folder of the runner's:
# a FIFO, a folder, a symbolic link to a file, and a regular file. After each run the runner prints
# "NAME: " and what is under the name then (stat's file type), and for the link and the regular
# file the first line of the file; the output must hold each of the EXPECT texts in that order and
# none of the UNEXPECTED ones.
#
#   eksport_cel_zapisu.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
. "$(dirname "$0")/runner_demo.sh"
cel="$dir/cele"
mkdir "$cel" || fail "mkdir"
mkfifo "$cel/fifo0" || fail "mkfifo"
mkdir "$cel/folder0"
echo "stary plik" >"$cel/plik0"
ln -s plik0 "$cel/link0"
echo "stary plik" >"$cel/plik1"
for nazwa in fifo0 folder0 link0 plik1; do
    echo "== $nazwa =="
    timeout 60 "$hyk" --db "$db" JPKGeneracjaXML 9030 0 "$cel/$nazwa" </dev/null 2>&1 | grep -E '^!|^result'
    echo "$nazwa: $(stat -c %F "$cel/$nazwa")"
    case $nazwa in
        link0) echo "plik0: $(head -c 10 "$cel/plik0")" ;;
        plik1) echo "plik1: $(head -c 60 "$cel/plik1" | tr -d '\r\n' | cut -c1-40)" ;;
    esac
done >"$dir/all" 2>&1
wynik_runnera "$dir/all"
