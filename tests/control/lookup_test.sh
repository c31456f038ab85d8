#!/usr/bin/env bash
# scripts/lookup as a user runs it: regsvr32, cscript and the example together.
set -uo pipefail

# expect STATUS OUTPUT ZIPCODE...
expect() {
  local output status
  output=$("$(dirname "$0")/../../scripts/lookup" "${@:3}")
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

expect 2 "" # Without a code it shows only its usage, on standard error.
