#!/usr/bin/env bash
# Start-up of Titrella against two bare windows: bench/baseline (the main
# window's own form, with nothing of the program behind it) and
# bench/widgets (a generic window with as many widgets, built in code). Each
# launch loads the probe bench/startup/probe.cpp with LD_PRELOAD, which notes
# the end of the main window's first paint on the monotonic clock and the peak
# resident memory (VmHWM) at that moment, then ends the program; the launcher
# bench/startup/launch.cpp reads the clock right before it starts the program.
# The three programs take turns in rotated order, each from data/, on a
# private Xvfb display.
#
#   bash bench/startup.sh [runs]      # 40 launches of each by default
#
# Installs what it needs on Debian 12 and builds the Release tree build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_packages "${build_packages[@]}" xvfb

runs=${1:-40}
[ "$runs" -ge 1 ] || { echo "runs must be at least 1" >&2; exit 2; }
build=build-bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTITRELLA_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target titrella titrella_baseline titrella_widgets_baseline \
    titrella_startup_probe titrella_startup_launch >/dev/null

display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
results=$(mktemp)
runtime=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$results" "$runtime"' EXIT
export DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM
for _ in $(seq 200); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done

launch="$PWD/$build/bench/titrella_startup_launch"
probe="$PWD/$build/bench/libtitrella_startup_probe.so"
declare -A path=(
    [titrella]="$PWD/$build/src/ui/titrella"
    [form]="$PWD/$build/bench/baseline/titrella_baseline"
    [widgets]="$PWD/$build/bench/titrella_widgets_baseline"
)
names=(titrella form widgets)

# One launch: prints "<ms to first paint> <CPU ms> <peak KiB>".
measure() {
    (cd data && exec "$launch" "$probe" "${path[$1]}")
}

# Unrecorded launches fill the font and file caches.
for _ in 1 2; do
    for name in "${names[@]}"; do measure "$name" >/dev/null; done
done

for run in $(seq 0 $((runs - 1))); do
    # Rotate the order, so each program follows each of the others equally often.
    for k in 0 1 2; do
        name=${names[$(((run + k) % 3))]}
        echo "$run $name $(measure "$name")" >>"$results"
        sleep 0.05
    done
done

echo "Start-up to the end of the main window's first paint, $runs launches of each on $(nproc) CPUs" \
    "($(lscpu | sed -n 's/^Model name: *//p'))"
echo "titrella: the program; form: bench/baseline, its main window's form alone;" \
    "widgets: bench/widgets, as many widgets built in code"
awk -v names="${names[*]}" '
    function quantile(values, n, p,   h, l) {
        h = (n - 1) * p + 1; l = int(h)
        return values[l] + (h - l) * (values[l + 1 <= n ? l + 1 : n] - values[l])
    }
    # Sorts the column of one program into s[1..n]; returns n.
    function column(name, c,   n, i, j, v) {
        n = 0
        for (i = 1; i <= rows; ++i)
            if (program[i] == name) s[++n] = value[i, c]
        for (i = 2; i <= n; ++i) { v = s[i]; for (j = i - 1; j >= 1 && s[j] > v; --j) s[j + 1] = s[j]; s[j + 1] = v }
        return n
    }
    # The per-run ratio a / b of column c, sorted into s[1..n]; returns n.
    function paired(a, b, c,   n, i, j, v) {
        n = 0
        for (r in seen) if ((r, a) in at && (r, b) in at) s[++n] = value[at[r, a], c] / value[at[r, b], c]
        for (i = 2; i <= n; ++i) { v = s[i]; for (j = i - 1; j >= 1 && s[j] > v; --j) s[j + 1] = s[j]; s[j + 1] = v }
        return n
    }
    {
        ++rows; program[rows] = $2; at[$1, $2] = rows; seen[$1] = 1
        value[rows, 1] = $3; value[rows, 2] = $4; value[rows, 3] = $5 / 1024
    }
    END {
        split(names, name, " ")
        split("first paint ms|CPU ms|peak MiB", what, "|")
        printf "%-9s", "program"
        for (c = 1; c <= 3; ++c) printf " %26s", what[c] " (median, IQR)"
        printf "\n"
        for (k = 1; k <= 3; ++k) {
            printf "%-9s", name[k]
            for (c = 1; c <= 3; ++c) {
                n = column(name[k], c)
                median[k, c] = quantile(s, n, 0.5)
                printf " %8.2f  %7.2f-%-7.2f", median[k, c], quantile(s, n, 0.25), quantile(s, n, 0.75)
            }
            printf "\n"
        }
        printf "\nratios of the medians (in brackets: median and IQR of the ratios within each run)\n"
        split("1 2|1 3|2 3", pairs, "|")
        for (p = 1; p <= 3; ++p) {
            split(pairs[p], ab, " ")
            printf "%-19s", name[ab[1]] " / " name[ab[2]]
            for (c = 1; c <= 3; ++c) {
                n = paired(name[ab[1]], name[ab[2]], c)
                printf "  %s %.3f [%.3f, %.3f-%.3f]", (c == 1 ? "paint" : c == 2 ? "CPU" : "memory"),
                    median[ab[1], c] / median[ab[2], c], quantile(s, n, 0.5), quantile(s, n, 0.25), quantile(s, n, 0.75)
            }
            printf "\n"
        }
    }' "$results"
