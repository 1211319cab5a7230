#!/bin/bash
# Runs a test's command in a folder of its own: FOLDER is made anew, the command runs in it, and
# the folder goes when the command ends (with whatever its run wrote there), whatever its outcome.
# Ends with the command's status.
#
#   we_wlasnym_folderze.sh FOLDER COMMAND [ARG...]
set -u
if [ $# -lt 2 ]; then
    echo "usage: we_wlasnym_folderze.sh FOLDER COMMAND [ARG...]" >&2
    exit 2
fi
folder=$1
shift
rm -rf "$folder" && mkdir -p "$folder" && cd "$folder" || exit 2
# A test stopped by its time limit (SIGTERM) or by the user removes its folder too.
trap 'cd / && rm -rf "$folder"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
"$@"
