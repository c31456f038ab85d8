#!/usr/bin/env bash
# scripts/lookup as a user runs it: regsvr32, cscript and the example together.
set -uo pipefail

lookup=$(dirname "$0")/../../scripts/lookup
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# expect STATUS OUTPUT ARGUMENT...: runs $lookup and compares its standard output.
expect() {
  local output status
  output=$("$lookup" "${@:3}")
  status=$?
  [[ $status == "$1" && $output == "$2" ]] && return
  printf 'Expected status %s and:\n%s\nGot status %s and:\n%s\n' "$1" "$2" "$status" "$output"
  exit 1
}

expect 0 "10021: New York, NY, area code 0
00501: Holtsville, NY, area code 516
00000: not in the directory" 10021 00501 00000

expect 1 "12abc: error 13, Type mismatch
90210: Beverly Hills, CA, area code 0" 12abc 90210

# Without a code it shows only its usage, on standard error. With -h or --help it shows the same
# on standard output and does nothing else, even beside an unknown option: no build, so no progress
# on standard error.
expect 2 "" 2>"$folder/usage"
usage=$(<"$folder/usage")
[[ $usage == "Usage: "* ]] || { printf 'Expected the usage, got:\n%s\n' "$usage" && exit 1; }
for options in -h --help "10021 --help" "10021 -h 00501" "--bogus --help" "10021 --bogus -h"; do
  # shellcheck disable=SC2086  # Each is split into its arguments.
  expect 0 "$usage" $options 2>"$folder/errors"
  [[ -s $folder/errors ]] || continue
  printf '%s also wrote:\n' "$options" && cat "$folder/errors"
  exit 1
done
expect 2 "" --verbose 10021 2>/dev/null

# After -- every argument is a code.
expect 0 "--help: not in the directory
10021: New York, NY, area code 0" -- --help 10021

# Lookups run at once take turns at the build and at the prefix, and each answers as it does alone.
runs=()
for run in 1 2 3; do
  "$lookup" 10021 00501 >"$folder/at-once-$run" 2>/dev/null &
  runs+=($!)
done
for run in 1 2 3; do
  wait "${runs[run - 1]}"
  status=$?
  output=$(<"$folder/at-once-$run")
  [[ $status == 0 && $output == "10021: New York, NY, area code 0
00501: Holtsville, NY, area code 516" ]] && continue
  printf 'A lookup run beside two others ended with %s and:\n%s\n' "$status" "$output"
  exit 1
done

# A step of its own that fails ends it with 3, and a line that names the step: installing, where
# dpkg knows of no package and apt-get fails, and building, where cmake fails. sudo and dpkg stand
# in too, so that nothing is installed for real.
fake() {
  mkdir -p "$folder/$1"
  printf '#!/bin/sh\n%s\n' "$3" >"$folder/$1/$2"
  chmod +x "$folder/$1/$2"
}
fake installing dpkg-query 'exit 1'
fake installing dpkg 'exit 0'
fake installing sudo 'exec "$@"'
fake installing apt-get 'exit 100'
fake building cmake 'exit 1'
for step in "installing packages" "building Wendmoor.ocx"; do
  PATH=$folder/${step%% *}:$PATH expect 3 "" 10021 2>"$folder/errors"
  grep -q "^==> Setting up failed while $step" "$folder/errors" && continue
  printf 'Expected the failed step, %s, to be named, got:\n' "$step" && cat "$folder/errors"
  exit 1
done

# Through a link in another folder it still finds the project.
ln -s "$(realpath "$lookup")" "$folder/lookup"
lookup=$folder/lookup
expect 0 "10021: New York, NY, area code 0" 10021
