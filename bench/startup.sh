#!/usr/bin/env bash
# Compares the trainer's start-up with a bare window: median time to the end of
# the first paint and median peak memory over many runs of each, alternated.
# Usage: bench/startup.sh [runs]   (from the top folder, after scripts/test has
# built build/ with the benchmarks; under a display, or xvfb-run -a, for a real
# window system; QT_QPA_PLATFORM=offscreen otherwise)
set -euo pipefail
runs=${1:-30}
bin=build/bench/bench_startup
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for _ in $(seq "$runs"); do
  "$bin" bare >>"$out"
  "$bin" expr >>"$out"
done
awk '
  { ms[$1] = ms[$1] " " $2; kib[$1] = kib[$1] " " $4 }
  function median(list,   n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  END {
    tb = median(ms["bare"]); te = median(ms["expr"]); mb = median(kib["bare"]); me = median(kib["expr"])
    printf "bare window: %.1f ms, %d KiB\n", tb, mb
    printf "expr:        %.1f ms, %d KiB\n", te, me
    printf "ratio:       time %.2f, memory %.2f (target: both within 1.3)\n", te / tb, me / mb
  }' "$out"
