#!/usr/bin/env bash
# A script interrupted in a long step, by Ctrl-C or by SIGTERM to its pid, ends with the status that
# a shell gives, and within a few seconds nothing that it started runs, holds its output open or
# leaves a temporary folder behind.
set -uo pipefail

scripts=$(realpath "$(dirname "$0")/../../scripts")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
  printf '%s\n' "$@"
  printf 'Its output:\n' && cat "$folder/output"
  exit 1
}

# A build whose compiler prints for ever, as a long build goes on printing.
mkdir "$folder/bin"
cat >"$folder/bin/cmake" <<'EOF'
#!/bin/sh
[ "$1" = --build ] || exit 0
while :; do echo compiling; sleep 0.2; done
EOF
chmod +x "$folder/bin/cmake"
# A Windows program that runs until it is ended.
printf 'WScript.Echo "busy"\r\nDo\r\nLoop\r\n' >"$folder/busy.vbs"
busy=Z:${folder//\//\\}\\busy.vbs

# marked MARK: the processes whose environment holds MARK, one a line.
marked() {
  grep -laF -- "$1" /proc/[0-9]*/environ 2>/dev/null | sed 's|^/proc/\([0-9]*\)/environ$|\1|'
}

# within SECONDS CONDITION...: whether CONDITION holds within SECONDS.
within() {
  local tries
  for ((tries = 0; tries < $1 * 10; tries++)); do
    "${@:2}" && return 0
    sleep 0.1
  done
  return 1
}

running() { grep -qa -- "$1" /proc/"$2"/cmdline 2>/dev/null; }
long_step_runs() {
  local pid
  for pid in $(marked "$1"); do running "$2" "$pid" && return 0; done
  return 1
}
ended() { [[ ! -e /proc/$1 || $(</proc/"$1"/stat) == *") Z "* ]]; }
none_marked() { [[ -z $(marked "$1") ]]; }

# interrupt SIGNAL STEP COMMAND...: runs COMMAND in a process group of its own, as a shell runs what
# it starts from a terminal, and once a process of it runs STEP, sends INT to the group, as Ctrl-C
# does, or TERM to COMMAND alone, as a time limit does.
interrupt() {
  local signal=$1 step=$2 mark=interrupt_test=$$.$RANDOM. reader pid status
  rm -rf "$folder/tmp" "$folder/output" "$folder/pipe"
  mkdir "$folder/tmp"
  mkfifo "$folder/pipe"
  cat "$folder/pipe" >"$folder/output" &
  reader=$!
  set -m
  env "$mark" TMPDIR="$folder/tmp" PATH="$folder/bin:$PATH" "${@:3}" >"$folder/pipe" 2>&1 &
  pid=$!
  set +m
  within 120 long_step_runs "$mark" "$step" || fail "${*:3}: $step never ran"
  local expected=143
  case $signal in
    INT) kill -INT -- "-$pid" && expected=130 ;;
    TERM) kill -TERM "$pid" ;;
  esac
  within 10 ended "$pid" || fail "${*:3} still runs 10 s after SIG$signal"
  wait "$pid"
  status=$?
  ((status == expected)) || fail "${*:3} ended with $status after SIG$signal"
  within 5 none_marked "$mark" || fail "${*:3} left, after SIG$signal:" "$(
    for pid in $(marked "$mark"); do tr '\0' ' ' </proc/"$pid"/cmdline && echo; done
  )"
  within 5 ended "$reader" || fail "${*:3} left its output open after SIG$signal"
  wait "$reader"
  # Wine keeps the socket of a prefix's server in a folder of its own there, which lasts.
  local left
  left=$(find "$folder/tmp" -mindepth 1 -maxdepth 1 -not -name 'wine-*')
  [[ -z $left ]] || fail "${*:3} left in the temporary folder, after SIG$signal:" "$left"
}

for signal in INT TERM; do
  interrupt "$signal" --build "$scripts/build"
  interrupt "$signal" cscript.exe "$scripts/wine" --tests cscript //nologo "$busy"
done
