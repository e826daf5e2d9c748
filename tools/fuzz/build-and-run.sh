#!/usr/bin/env bash
# Builds the libFuzzer targets of the suite's readers of outside text with
# clang (AddressSanitizer and UndefinedBehaviorSanitizer, no recovery) and
# runs each on a working copy of its seed corpus:
#
#   record       the player data base           gamedata/player_record_fuzz.cpp
#   team         the team file                  gamedata/team_file_fuzz.cpp
#   draft        a draft file opened to play    pickshop/draft_file_fuzz.cpp
#   draft_lines  draft header and pick lines    gamedata/draft_lines_fuzz.cpp
#   setup        the setup file                 gamedata/setup_record_fuzz.cpp
#   colour       the colour file                common/colours_fuzz.cpp
#   help         a help file and its lines      common/help_fuzz.cpp
#   owner        TALLYMAN's owner-name file     tallyman/owner_names_fuzz.cpp
#   tallyman_draft  a draft file for TALLYMAN   tallyman/draft_contents_fuzz.cpp
#
#   tools/fuzz/build-and-run.sh [SECONDS_PER_TARGET] [BUILD_DIR] [TARGET...]
#
# Without TARGETs every target runs. FUZZ_RUNS=N runs each target for N
# executions instead of SECONDS_PER_TARGET (whichever comes first when both
# are given). FUZZ_JOBS=N runs N fuzzing processes side by side (libFuzzer's
# fork mode); the last "#" line of each run gives the executions of all of
# them. Needs clang++, libFuzzer (Debian: clang and libclang-rt-14-dev) and
# the curses headers. New inputs the fuzzer finds go to BUILD_DIR/corpus/,
# never into the committed seed corpus; a failing input is left in BUILD_DIR
# as crash-*.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-fuzz}
shift $(($# < 2 ? $# : 2))
cxx=${FUZZ_CXX:-clang++}
jobs=${FUZZ_JOBS:-1}
runs=${FUZZ_RUNS:-}
limits=(-max_total_time="$seconds")
[[ -n $runs ]] && limits+=(-runs="$runs")
parallel=()
if [ "$jobs" -gt 1 ]; then parallel=(-fork="$jobs"); fi
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -DZOLP_VERSION=\"fuzz\"
       -fno-sanitize-recover=all -I"$root")

# name:fuzz source (under the root, without _fuzz.cpp)
all_targets=(record:gamedata/player_record team:gamedata/team_file
             draft:pickshop/draft_file draft_lines:gamedata/draft_lines
             setup:gamedata/setup_record colour:common/colours help:common/help
             owner:tallyman/owner_names tallyman_draft:tallyman/draft_contents)
wanted=("$@")

# The folders' sources (tests, fuzz targets and main.cpp apart) become one
# archive each, so that a target links only what it uses.
folders=(platform common gamedata browser pickshop tallyman)
mkdir -p "$build/objects"
curses_flags=$(pkg-config --cflags ncursesw 2>/dev/null || true)
archives=()
for folder in "${folders[@]}"; do
  objects=()
  for source in "$root/$folder"/*.cpp; do
    [[ $source =~ (_test|_fuzz|/main)\.cpp$ ]] && continue
    object="$build/objects/${folder//\//_}_$(basename "${source%.cpp}").o"
    objects+=("$object")
    while (($(jobs -rp | wc -l) >= ${FUZZ_BUILD_JOBS:-4})); do wait -n; done
    # shellcheck disable=SC2086
    "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link $curses_flags -c "$source" -o "$object" &
  done
  while (($(jobs -rp | wc -l) > 0)); do wait -n; done
  archive="$build/objects/lib${folder//\//_}.a"
  rm -f "$archive"
  ar rcs "$archive" "${objects[@]}"
  archives=("$archive" "${archives[@]}")
done

for target in "${all_targets[@]}"; do
  corpus=${target%%:*}
  source=${target#*:}
  if ((${#wanted[@]})) && [[ " ${wanted[*]} " != *" $corpus "* ]]; then continue; fi
  binary="$build/${corpus}_fuzz"
  echo "== building $binary"
  "$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/${source}_fuzz.cpp" "${archives[@]}" \
      -lncursesw -o "$binary"
  mkdir -p "$build/corpus/$corpus"
  echo "== fuzzing $corpus (${runs:+$runs executions, }at most $seconds s)"
  (cd "$build" && "$binary" "${parallel[@]}" "${limits[@]}" -max_len=8192 -timeout=10 \
      -print_final_stats=1 "$build/corpus/$corpus" "$root/tools/fuzz/corpus/$corpus")
  echo "== $corpus: corpus of $(find "$build/corpus/$corpus" -type f | wc -l) inputs" \
       "($(find "$root/tools/fuzz/corpus/$corpus" -type f | wc -l) seeds)"
done
