#!/usr/bin/env bash
# Builds the libFuzzer targets of the player data base reader, the team file
# reader and PICKSHOP's draft file reader with clang (AddressSanitizer and UndefinedBehaviorSanitizer,
# no recovery) and runs each on a working copy of its seed corpus.
#
#   tools/fuzz/build-and-run.sh [SECONDS_PER_TARGET] [BUILD_DIR]
#
# FUZZ_JOBS=N runs N fuzzing processes side by side (libFuzzer's fork mode);
# the last "#" line of each run gives the executions of all of them.
# Needs clang++ and libFuzzer (Debian: clang and libclang-rt-14-dev). New
# inputs the fuzzer finds go to BUILD_DIR/corpus/, never into the committed
# seed corpus; a failing input is left in BUILD_DIR as crash-*.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-fuzz}
cxx=${FUZZ_CXX:-clang++}
jobs=${FUZZ_JOBS:-1}
parallel=()
if [ "$jobs" -gt 1 ]; then parallel=(-fork="$jobs"); fi
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root")
readers=("$root/pickshop/gamedata/player_record.cpp" "$root/pickshop/gamedata/player_base.cpp"
         "$root/pickshop/gamedata/team_file.cpp" "$root/common/number_text.cpp")
# The draft file reader plays on with the computer drafter, so it takes the
# draft logic too.
draft_logic=("$root/pickshop/gamedata/draft_file.cpp" "$root/pickshop/gamedata/position_table.cpp"
             "$root/pickshop/draft_state.cpp" "$root/pickshop/draft_random.cpp"
             "$root/pickshop/computer_drafter.cpp" "$root/pickshop/prior_picks.cpp"
             "$root/platform/dos_pattern.cpp")

mkdir -p "$build"
for target in record:gamedata/player_record team:gamedata/team_file draft:draft_file; do
  corpus=${target%%:*}
  source=${target#*:}
  name=${source##*/}
  binary="$build/${name}_fuzz"
  sources=("${readers[@]}")
  [[ $corpus == draft ]] && sources+=("${draft_logic[@]}")
  echo "== building $binary"
  "$cxx" "${flags[@]}" "${sources[@]}" "$root/pickshop/${source}_fuzz.cpp" -o "$binary"
  mkdir -p "$build/corpus/$corpus"
  echo "== fuzzing $name for $seconds s"
  (cd "$build" && "$binary" "${parallel[@]}" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
      -print_final_stats=1 "$build/corpus/$corpus" "$root/tools/fuzz/corpus/$corpus")
done
