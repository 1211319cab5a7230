#!/bin/bash
# Runs a command beside a stand-in gateway of its own, for the terminal tests of the e-sending:
# starts GATEWAY on a free loopback port with the options given before "--", puts its address
# ("http://127.0.0.1:PORT") in place of @GATEWAY@ in the command's arguments, runs the command
# and stops the gateway. Ends with the command's status (2 for a wrong call, 1 when the gateway
# does not start).
#
#   with_gateway.sh GATEWAY [GATEWAY OPTION...] -- COMMAND [ARG...]
set -u
if [ $# -lt 3 ]; then
    echo "usage: with_gateway.sh GATEWAY [GATEWAY OPTION...] -- COMMAND [ARG...]" >&2
    exit 2
fi
gateway=$1
shift
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    options+=("$1")
    shift
done
if [ $# -lt 2 ]; then
    echo "with_gateway.sh: no command after --" >&2
    exit 2
fi
shift

first=$(mktemp)
"$gateway" --listen 127.0.0.1:0 "${options[@]}" >"$first" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -f "$first"' EXIT

# The gateway prints its address as its first line once it listens.
address=
for _ in $(seq 200); do
    if [ "$(wc -l <"$first")" -ge 1 ]; then
        address=$(head -n 1 "$first")
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
case "$address" in
http://*) ;;
*)
    echo "with_gateway.sh: the gateway did not start: $(cat "$first")" >&2
    exit 1
    ;;
esac

"${@//@GATEWAY@/$address}"
