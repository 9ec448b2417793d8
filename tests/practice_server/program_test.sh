#!/usr/bin/env bash
# The program says when it is ready, refuses a port in use in one line, and ends cleanly on SIGTERM.
set -euo pipefail
program=$1

exec 3< <(exec "$program")
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

read -r -t 30 line <&3
[[ $line =~ ^ready\ http=[0-9]+\ account=[0-9]+\ zone=([0-9]+)$ ]]
port=${BASH_REMATCH[1]}

if complaint=$(timeout 30 "$program" --zone-port "$port" 2>&1); then exit 1; fi
[[ $complaint == "practice-server: cannot listen on port $port"* && $complaint != *$'\n'* ]]

kill -TERM "$server"
wait "$server"
