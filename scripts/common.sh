# shellcheck shell=bash
# Sourced by every script from the script's real path, so that a script also runs through a link,
# and a script that cannot source it stops. Progress goes to standard error; standard output is
# for results.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export emulator=$root/build/wine/emulator

say() { printf '==> %s\n' "$*" >&2; }

# supervise [--first FUNCTION] FUNCTION ARGUMENT...: runs the script's work, FUNCTION, as a job of
# its own, and ends with the job's status. The job keeps its temporary files in the folder $scratch.
# However the job ends, by itself, through a failing step, or because this script is sent SIGINT
# (Ctrl-C), SIGTERM, SIGHUP or SIGQUIT, every process that it started is ended and $scratch is
# removed before this script ends, so nothing that it started runs on, prints or holds its output
# open. The --first FUNCTION ends what the job may have started that is no longer among the
# processes below this script, such as a server, before the rest is ended. A signal then ends the
# script itself as it ends a shell, so that its caller sees 130 after Ctrl-C or 143 after SIGTERM.
# This script waits for the job rather than run it in the foreground, since bash acts on a signal
# only once a foreground program ends.
supervise() {
  supervised_first=:
  if [[ $1 == --first ]]; then
    supervised_first=$2
    shift 2
  fi
  local signal status=0
  for signal in INT TERM HUP QUIT; do
    # shellcheck disable=SC2064  # Each trap names its own signal.
    trap "end_by $signal" "$signal"
  done
  scratch=$(mktemp -d)
  # The job ignores SIGINT and SIGQUIT, as a background job of a script does, since Ctrl-C reaches
  # every process of the terminal's group: a shell of the job that ended there would leave what it
  # started without a parent before this script could stop it. Every program that the job starts
  # carries its mark in its environment, and so does whatever that program starts.
  supervised_mark=$$-$SRANDOM
  {
    trap '' INT QUIT
    export WENDMOOR_JOBS="${WENDMOOR_JOBS-} $supervised_mark"
    "$@"
  } <&0 &
  wait "$!" || status=$?
  end_supervised
  exit "$status"
}

# Ends what the script started.
end_supervised() {
  trap '' INT TERM HUP QUIT # Ending is not to be cut short.
  "$supervised_first" || true
  end_descendants
  rm -rf "$scratch"
}

# end_by SIGNAL: ends what the script started, then the script with SIGNAL.
end_by() {
  end_supervised
  trap - "$1"
  kill -s "$1" "$$"
}

# Ends every process that the job started: stops them all, so that none can start another, or leave
# one behind by ending, before each is asked to end; gives them five seconds to end, as a nested
# script ends what it started; then kills what is left.
end_descendants() {
  local tries pid
  local -A stopped=()
  for ((tries = 0; tries < 20; tries++)); do
    find_descendants
    local more=()
    for pid in "${found[@]}"; do [[ -n ${stopped[$pid]-} ]] || more+=("$pid"); done
    ((${#more[@]} > 0)) || break
    kill -STOP "${more[@]}" 2>/dev/null || true
    for pid in "${more[@]}"; do stopped[$pid]=1; done
  done
  ((${#stopped[@]} == 0)) || {
    kill -TERM "${!stopped[@]}" 2>/dev/null
    kill -CONT "${!stopped[@]}" 2>/dev/null
  } || true
  for ((tries = 0; tries < 50; tries++)); do
    find_descendants
    ((${#found[@]} > 0)) || return 0
    sleep 0.1
  done
  kill -KILL "${found[@]}" 2>/dev/null || true
}

# Sets `found` to the processes that the job started and that have not ended: those below this
# script, from the table of processes in /proc, and those whose environment holds the job's mark,
# which a process that has lost its parent keeps.
find_descendants() {
  local stat line pid ppid state child
  local -A children=()
  for stat in /proc/[0-9]*/stat; do
    { read -r line <"$stat"; } 2>/dev/null || continue
    line=${line##*) } # After the program's name, which may hold anything: "STATE PPID ...".
    state=${line%% *} line=${line#* } ppid=${line%% *}
    [[ $state == [ZX] ]] || children[$ppid]+=" ${stat//[^0-9]/}"
  done
  found=()
  local queue=("$$")
  while ((${#queue[@]} > 0)); do
    pid=${queue[0]}
    queue=("${queue[@]:1}")
    for child in ${children[$pid]-}; do
      found+=("$child")
      queue+=("$child")
    done
  done
  local marked
  mapfile -t marked < <(grep -lzE "^WENDMOOR_JOBS=(.* )?$supervised_mark( |\$)" \
    /proc/[0-9]*/environ 2>/dev/null)
  for stat in "${marked[@]}"; do
    pid=${stat//[^0-9]/}
    [[ " ${found[*]} " == *" $pid "* ]] || found+=("$pid")
  done
}

# Runs a command and shows its output only if it fails.
quietly() {
  local output status=0
  output=$("$@" 2>&1) || status=$?
  ((status == 0)) || printf '%s\n' "$output" >&2
  return "$status"
}

# Runs a command and says on standard error, every ten seconds, how long it has run, so that a
# long step never looks like a hang.
patiently() {
  local status=0 ticker
  (
    seconds=0 sleeper=
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    while :; do
      sleep 10 &>/dev/null &
      sleeper=$!
      wait "$sleeper"
      seconds=$((seconds + 10))
      printf '    %d s so far\n' "$seconds" >&2
    done
  ) &
  ticker=$!
  "$@" || status=$?
  kill "$ticker" 2>/dev/null || true
  wait "$ticker" 2>/dev/null || true
  return "$status"
}

# in_turn LOCK WHAT COMMAND...: runs COMMAND once no other script holds the lock file LOCK, so that
# scripts run at once in one clone take turns at a build folder or an installation. Returns
# COMMAND's status; a command that fails where errexit is on ends the script, as it would without
# the lock, and the lock with it.
in_turn() {
  local lock status
  exec {lock}>"$1"
  take_turn "$lock" "$2"
  "${@:3}"
  status=$?
  exec {lock}>&-
  return "$status"
}

# take_turn FD WHAT: waits until no other script holds the lock on the open file FD, saying meanwhile
# that it waits for WHAT, and takes it.
take_turn() {
  flock --nonblock "$1" && return
  say "Waiting for $2"
  patiently flock "$1"
}

# build PRESET [TARGET]: configures and builds one of the presets in CMakePresets.json.
build() {
  say "Building ${2:-all} in build/$1"
  mkdir -p "$root/build"
  in_turn "$root/build/$1.lock" "another build in build/$1 to end" \
    patiently configure_and_build "$1" "${2:-all}" "$root/build/$1"
}

# configure_and_build PRESET TARGET FOLDER
configure_and_build() {
  quietly cmake -S "$root" -B "$3" --preset "$1" && quietly cmake --build "$3" --target "$2"
}

# set_up STEP COMMAND...: runs one step of a script's own set-up. If it fails, the script ends with
# status 3 and a line that names the step, so that a caller can tell it from what the script reports.
set_up() {
  local status=0
  "${@:2}" || status=$?
  ((status == 0)) || set_up_failed "$1" "$status"
}

# set_up_failed STEP STATUS: ends the script as a failed step of its set-up does.
set_up_failed() {
  say "Setting up failed while $1 (status $2)"
  exit 3
}

runs_32_bit_programs() { /usr/lib/wine/wine --version &>/dev/null; }

# The name that Wine gives a file of this project: windows_path examples/lookup.vbs
windows_path() {
  local path=$root/$1
  printf 'Z:%s' "${path//\//\\}"
}
