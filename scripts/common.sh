# shellcheck shell=bash
# Sourced by every script from the script's real path, so that a script also runs through a link,
# and a script that cannot source it stops. Progress goes to standard error; standard output is
# for results.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export emulator=$root/build/wine/emulator

say() { printf '==> %s\n' "$*" >&2; }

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

# build PRESET [TARGET]: configures and builds one of the presets in CMakePresets.json.
build() {
  say "Building ${2:-all} in build/$1"
  quietly cmake -S "$root" --preset "$1" &&
    patiently quietly cmake --build "$root/build/$1" --target "${2:-all}"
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
