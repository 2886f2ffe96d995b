#!/usr/bin/env python3
"""Measures the game through the driver and prints what docs/performance.md reports.

    bench/measure.py build/release/aviarel-drive logic|fight|boards|loads|memory [--jobs N]

Times are of the wall clock on whatever else the machine is doing, so they are upper bounds.
A frame of the real game lasts at least a sixtieth of a second, so a load of N frames takes at
least N/60 s however little they cost."""

import argparse
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

FRAME_MS = 1000 / 60
STAGES_PER_CHAPTER = 10
LAST_STAGE = 99
LONGEST_RUN = 300  # seconds


def ask(lines, seed=1):
    """The answers to these commands, run by a new driver on a new save."""
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run([args.driver, "--data", data, "--seed", str(seed)],
                              input="\n".join(lines) + "\n", capture_output=True, text=True)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    failed = next((index for index, answer in enumerate(answers) if not answer["ok"]), None)
    if failed is not None:
        sys.exit(f"{lines[failed]}: {answers[failed]['error']}\n{done.stderr[-800:]}")
    if len(answers) < len(lines):
        sys.exit(f"stopped after {lines[len(answers) - 1]}\n{done.stderr[-800:]}")
    return answers


def stats_of(lines, answers):
    return [answer for line, answer in zip(lines, answers) if line == "stats"]


def flight(stage, gear, level=0, drawn=None):
    """The stats of one stage flown by the pilot from its first frame, or of the `drawn` frames,
    (from, count), of it."""
    lines = [f"veteran {max(stage, 1)}", f"gear {gear}", "set OVERDRIVE int 0", "launch",
             f"run campaign {stage} {level}", "until scene Play", "pilot on", "stats"]
    if drawn:
        lines += [f"step {drawn[0]}", "draw on", "stats", f"step {drawn[1]}", "stats"]
    else:
        lines += [f"finish {LONGEST_RUN}", "stats"]
    return stats_of(lines, ask(lines))[-1]


def logic():
    """Logic alone over a chapter: how much faster than real time, and its slowest frames."""
    chapter = args.chapter - 1
    stages = range(chapter * STAGES_PER_CHAPTER, (chapter + 1) * STAGES_PER_CHAPTER)
    with ThreadPoolExecutor(args.jobs) as pool:
        flights = list(pool.map(lambda stage: flight(stage, chapter), stages))
    for stage, taken in zip(stages, flights):
        times, processor = taken["logicMs"], taken["logicThreadMs"]
        print(f"stage {stage}: {taken['frames']} frames, {times['sum'] / 1000:.1f} s of logic, "
              f"p99 {times['p99']:.2f} ms, max {times['max']:.1f} ms; in processor time "
              f"{processor['sum'] / 1000:.1f} s, p99 {processor['p99']:.2f} ms")
    frames = sum(taken["frames"] for taken in flights)
    for kind in ("logicMs", "logicThreadMs"):
        spent = sum(taken[kind]["sum"] for taken in flights)
        print(f"chapter {args.chapter}, {kind}: {frames / 60:.0f} s of play in {spent / 1000:.1f} "
              f"s, {frames * FRAME_MS / spent:.0f} times real time; worst p99 "
              f"{max(taken[kind]['p99'] for taken in flights):.2f} ms")


def describe_frames(taken):
    frame, draw = taken["frameMs"], taken["drawMs"]
    return (f"{taken['frames']} frames, {taken['drawCalls']} draw calls, "
            f"{taken['viewsPainted']:.2f} views painted, drawing p50 "
            f"{draw['p50']:.1f} ms p99 {draw['p99']:.1f} ms, whole frame p50 {frame['p50']:.1f} "
            f"p99 {frame['p99']:.1f} max {frame['max']:.1f} ms, logic p99 "
            f"{taken['logicMs']['p99']:.2f} ms, {taken['processorMs'] / taken['frames']:.0f} ms of "
            f"processor time a frame")


def fight():
    """The last boss stage drawn, from its start and in the boss fight, with the chapter's loadout
    and with the best on level 2."""
    for gear, level in ((STAGES_PER_CHAPTER - 1, 0), ("max", 2)):
        for name, begin in (("start", 0), ("boss", args.boss_frame)):
            taken = flight(LAST_STAGE, gear, level, drawn=(begin, args.frames))
            print(f"stage {LAST_STAGE}, gear {gear}, level {level}, {name}: "
                  f"{describe_frames(taken)}")


BOARDS = ["Board Equipment", "Board Shop", "Board Chapter", "Board Talents", "Board Spaceship",
          "Board Inventory", "Board Quest", "Board Daily Login", "Board Battle Pass",
          "Board Challenges", "Board Events", "Board Profile", "Board Settings",
          "Board Progress Path", "Board Tournament", "Board Gift Premium", "Board Arena"]


def boards():
    """Each board drawn over the home board alone: its first frame, which fills the atlas, then
    the next two seconds; and the home board again once every board has been closed. A board's
    back button may lead to another board, so each is left until the home board is in reach."""
    home = ["step 1", "stats", "step 120", "stats"]
    lines = ["veteran 60", "launch", 'until board "Board Home"', "step 400", "draw on", *home]
    for board in BOARDS:
        lines += [f'open "{board}"', "step 1", "stats", "step 120", "stats", "key Escape",
                  'dismiss "Board Home/Launch/Play"']
    lines += home
    taken = stats_of(lines, ask(lines))
    names = ["Board Home", *BOARDS, "Board Home, every board closed"]
    for name, (first, rest) in zip(names, zip(taken[::2], taken[1::2])):
        print(f"{name}: first frame {first['frameMs']['max']:.1f} ms; then {describe_frames(rest)}")


def loads():
    """Each change of scene: its frames, what they cost, and so its least and most real time."""
    steps = {"Logon to Menu": ([], ["launch"]),
             "Menu to Play (stage 40)": (["step 120"], ["run campaign 40 0"]),
             "Play to Menu": (["step 90", "result defeat 0 100", "until shown Onward/Continue 8",
                               "step 30"], ["tap Onward/Continue"]),
             "Menu to Play (stage 49, a boss)": (["step 120"], ["run campaign 49 0"])}
    lines = ["veteran 40", f"draw {args.draw}"]
    for before, trigger in steps.values():
        lines += [*before, "stats", "events", *trigger, "until event scene_load", "stats", "events"]
    answers = ask(lines)
    taken = stats_of(lines, answers)[1::2]
    events = [answer for line, answer in zip(lines, answers) if line == "events"][1::2]
    for name, load, seen in zip(steps, taken, events):
        (report,) = [event["params"] for event in seen["events"] if event["name"] == "scene_load"]
        spent = load["logicMs"]["sum"] + load["drawMs"]["sum"]
        longest = max(load["frameMs"]["max"], load["logicMs"]["max"])
        print(f"{name}: {round(report['ms'] / FRAME_MS)} frames from request to end, "
              f"{load['frames']} from the tap: {spent:.0f} ms ({load['processorMs']:.0f} ms of "
              f"processor time), the longest {longest:.0f} ms")


def memory():
    """Resident memory after a run of which a second is drawn, and after 50 more such runs of
    different stages."""
    runs = args.runs
    lines = ["veteran 99", "gear max", "launch", 'until board "Board Home"', "step 400"]
    for run in range(runs + 1):
        stage = 1 + run * 2 % LAST_STAGE
        lines += [f"run campaign {stage} 0", "until scene Play", "pilot on", "step 840",
                  "draw on", "step 60", "draw off", "result victory 1 100",
                  "until shown Onward/Continue 30", "tap Onward/Continue",
                  'until board "Board Home" 20', "step 120", 'dismiss "Board Home"', "stats"]
    taken = stats_of(lines, ask(lines))
    for run in sorted({0, 1, runs // 5, runs // 2, runs}):
        print(f"after run {run + 1}: {taken[run]['rssMb']:.0f} MB resident")
    first, last = taken[0]["rssMb"], taken[-1]["rssMb"]
    print(f"{runs} more runs: {100 * (last - first) / first:+.1f} %")


CHECKS = {check.__name__: check for check in (logic, fight, boards, loads, memory)}
parser = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("driver")
parser.add_argument("check", choices=CHECKS)
parser.add_argument("--chapter", type=int, default=10, help="of logic, from 1")
parser.add_argument("--runs", type=int, default=50, help="of memory, after the first")
parser.add_argument("--jobs", type=int, default=3)
parser.add_argument("--frames", type=int, default=1200, help="of fight, drawn")
parser.add_argument("--boss-frame", type=int, default=5400, help="of fight, when the boss is on")
parser.add_argument("--draw", choices=["on", "off"], default="on", help="of loads")
args = parser.parse_args()
CHECKS[args.check]()
