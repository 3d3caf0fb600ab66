#!/usr/bin/env python3
"""Start to first frame, ours against a reference program, run in turn.

    DISPLAY=:1 LP_NUM_THREADS=1 tools/bench/startup.py build/release/brodek-loads REFERENCE [ROUNDS]

Ours is timed from starting the process to the first frame on screen (brodek-loads prints the monotonic clock at
that moment); the reference from starting it to its exit after its first frame (it is run with PEER_FRAMES=0).
"""
import os
import statistics
import subprocess
import sys
import time


def main():
    ours_cmd, reference = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    ours, theirs = [], []
    for _ in range(rounds):
        start = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000
        subprocess.run([reference], env=dict(os.environ, PEER_FRAMES="0"), stdout=subprocess.DEVNULL, check=True)
        theirs.append(time.clock_gettime(time.CLOCK_MONOTONIC) * 1000 - start)
        start = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000
        out = subprocess.run([ours_cmd, "first"], capture_output=True, text=True, check=True).stdout.split()
        ours.append(float(out[out.index("first_frame_at_ms") + 1]) - start)
    ratio = statistics.median(o / t for o, t in zip(ours, theirs))
    print(f"reference median {statistics.median(theirs):.0f} ms, ours median {statistics.median(ours):.0f} ms, "
          f"median ratio {ratio:.2f} over {rounds} rounds")


if __name__ == "__main__":
    main()
