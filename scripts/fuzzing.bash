# Shared by scripts/test and scripts/fuzz: builds the fuzz targets and tells what a failing one stopped on.

# Builds the fuzz preset and prints the names of its targets, one a line.
build_fuzzers()
{
    cmake --preset fuzz --log-level=WARNING >&2
    cmake --build --preset fuzz -j "${ZELT_JOBS:-$(nproc)}" >&2
    local fuzzer
    for fuzzer in build/fuzz/bin/fuzz_*; do
        echo "${fuzzer##*/fuzz_}"
    done
}

# report_failure NAME LOG: the target, the input it stopped on (its file and base64) and the head of the sanitizer's
# report, from the fuzzer's log.
report_failure()
{
    local name=$1 log=$2 input
    input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    echo "fuzz_$name failed" >&2
    if [[ -n $input && -f $input ]]; then
        echo "input: $input" >&2
        echo "base64: $(base64 -w 0 "$input")" >&2
        echo "replay: build/fuzz/bin/fuzz_$name $input" >&2
    else
        echo "no input was written; the whole log is $log" >&2
    fi
    echo "--- report" >&2
    # From the sanitizer's (or the fuzzer's own) first complaint to its summary, without the fuzzer's own frames.
    awk '/ERROR: |runtime error:|WARNING: |deadly signal|out-of-memory|timeout after/ { on = 1 }
         on && !/ in fuzzer::|__libc_start|in _start |in main crtstuff/ && n < 30 { print; n++ }
         on && /^SUMMARY:/ { exit }' "$log" >&2
    [[ -s $log ]] || echo "(the fuzzer printed nothing)" >&2
}

# Inputs each target runs in the test run, its corpus among them: some ten seconds each here.
declare -A fixed_runs=([decoder]=500000 [table_parser]=40000 [packets]=10000 [handler_sequences]=1000 [layout]=5000
    [picture]=300000)

# The test run's fuzz step: every target replays its corpus and runs its count of inputs from seed 1. The inputs it
# makes go to a scratch folder; one that fails it is kept in build/fuzz/, and the step stops there.
fuzz_fixed()
{
    local names name log
    names=$(build_fuzzers)
    rm -rf build/fuzz/scratch
    for name in $names; do
        mkdir -p "build/fuzz/scratch/$name"
        log=build/fuzz/$name.log
        # The mutations go by the seed and the coverage alone: not by the values compared (clock readings and
        # addresses among them), nor by a corpus read again on a timer. Addresses are held still too, no layout
        # randomised and the same environment and arguments whatever the shell, for code whose path they steer.
        if ! env -i PATH=/usr/bin:/bin UBSAN_OPTIONS=print_stacktrace=1 setarch -R "build/fuzz/bin/fuzz_$name" \
            -seed=1 -runs="${fixed_runs[$name]:-10000}" -use_cmp=0 -use_memmem=0 -reload=0 \
            -artifact_prefix="build/fuzz/$name-" \
            "build/fuzz/scratch/$name" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
            report_failure "$name" "$log"
            return 1
        fi
        # The figures that show that a run took the inputs of the last: its coverage, and a checksum of the inputs
        # it kept.
        printf 'fuzz_%s: %s; kept inputs %s\n' "$name" "$(grep -o 'cov: .*' "$log" | tail -n 1 | cut -d' ' -f1-6)" \
            "$(cat "build/fuzz/scratch/$name"/* 2>/dev/null | cksum | cut -d' ' -f1)"
    done
    rm -rf build/fuzz/scratch
}
