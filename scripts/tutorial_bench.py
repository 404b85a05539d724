#!/usr/bin/env python3
"""Plays the whole tutorial as a new player, with the release client headless and fast against a release
development server, and prints the processor time the client took beside its floor.

The journey runner's own setup does the work: a fresh zelt-server on ports 0 with a data folder of its own, an
install of the client pointed at it, and the script's runs of `zelt --headless --fast`. The figure is the client's
user and system time, summed over its runs, from its own resource usage. The line fails when the script does not
play through, or when the figure is not under the floor.
"""

import argparse
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "journeys"))

import run_journey  # noqa: E402  (found through the path above)

FLOOR_SECONDS = 60
NAME = "whole tutorial, client processor time"


def steps(script):
    """The script's lines that do something: neither blank, nor a comment, nor a runner's line."""
    with open(script, encoding="utf-8") as lines:
        return sum(1 for line in lines if line.strip() and not line.lstrip().startswith("#"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"),
                        help="the release build folder, holding bin/zelt, bin/zelt-server and content/")
    parser.add_argument("--script", default=os.path.join(ROOT, "tests", "journeys", "tutorial.script"))
    parser.add_argument("--work", help="where the run keeps its data (by default bench/tutorial of the build)")
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    arguments = argparse.Namespace(
        client=os.path.join(build, "bin", "zelt"),
        server=os.path.join(build, "bin", "zelt-server"),
        content=os.path.join(build, "content"),
        script=os.path.abspath(options.script),
        work=options.work or os.path.join(build, "bench", "tutorial"),
        size=None)
    journey = run_journey.Journey(arguments)
    played = True
    try:
        journey.run()
    except SystemExit as stop:
        played = stop.code in (None, 0)
    seconds = sum(journey.client_seconds)
    if not played:
        verdict = "FAILED: the script did not play through (above), so the figure is of part of it"
    elif seconds >= FLOOR_SECONDS:
        verdict = "FAILED: not under the floor"
    else:
        verdict = "ok"
    print(f"\n{NAME + ':':<42} {'figure':>10} {'floor':>10}")
    print(f"{f'{steps(arguments.script)} lines, {len(journey.client_seconds)} run(s)':<42} "
          f"{seconds:>8.1f} s {f'< {FLOOR_SECONDS} s':>10}  {verdict}")
    return 0 if verdict == "ok" else 1


if __name__ == "__main__":
    sys.exit(main())
