#!/usr/bin/env python3
"""Checks the campaign's balance with the driver's pilot. See docs/balance.md."""

import argparse
import sys
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
from flight import ask, fly

STAGES_PER_CHAPTER = 10
FIRST_TIMED_STAGE = 2
STAGE_SECONDS, BOSS_STAGE_SECONDS = (60, 150), (60, 210)
MINIBOSS_SECONDS, BOSS_SECONDS = (15, 45), (30, 90)
FIRST_BOSS_ID = 39001
BOSS_OF_STAGE = {
    0: 39004, 1: 39001, 4: 37001, 9: 39002, 14: 37002, 19: 39003, 24: 37003, 29: 39005,
    34: 37004, 39: 39006, 44: 37005, 49: 39007, 54: 37006, 59: 39008, 64: 37007, 69: 39009,
    74: 37008, 79: 39010, 84: 37009, 89: 39011, 94: 37010, 99: 39012,
}
SEEDS = range(1, 6)
# What a stage's coins come to, roughly, by chapter, and how often the budget has it flown.
RUN_GOLD = [900, 1400, 2000, 2800, 3800, 4500, 4800, 5500, 5800]
FLIGHTS_PER_STAGE = 3
GOLD_PER_XP = 10


def campaign(stage, gear, level=0, **options):
    return fly(args.driver, f"campaign {stage} {level}", stage, gear, **options)


def each_stage(chapter, check):
    """`check` answers whether the stage passes, and what to print. This counts the passes."""
    stages = range(chapter * STAGES_PER_CHAPTER, (chapter + 1) * STAGES_PER_CHAPTER)
    passes = 0
    with ThreadPoolExecutor(args.jobs) as pool:
        for stage, (passed, text) in zip(stages, pool.map(check, stages)):
            print(f"{' ' if passed else '!'} {stage:2} {text}", flush=True)
            passes += passed
    return passes


def faults_of(stage, flight):
    def is_within(seconds, band):
        return band[0] <= seconds <= band[1]

    if flight.outcome != "won":
        yield "not won"
        return
    if list(flight.bosses) != ([BOSS_OF_STAGE[stage]] if stage in BOSS_OF_STAGE else []):
        yield "wrong boss"
    band = BOSS_STAGE_SECONDS if flight.bosses else STAGE_SECONDS
    if stage >= FIRST_TIMED_STAGE and not is_within(flight.seconds, band):
        yield f"not within {band} s"
    for boss, seconds in flight.bosses.items():
        band = BOSS_SECONDS if boss >= FIRST_BOSS_ID else MINIBOSS_SECONDS
        if not is_within(seconds, band):
            yield f"boss not within {band} s"


def win(chapter):
    """The reference loadout wins every stage on level 0, in good time."""
    def check(stage):
        # Any change to the game throws the dice anew, so one unlucky flight is forgiven.
        for seed in SEEDS[:2]:
            flight = campaign(stage, chapter, seed=seed)
            faults = [*flight.warnings, *faults_of(stage, flight)]
            if flight.warnings or not faults:
                break
        return not faults, "; ".join([f"{flight} (seed {seed})", *faults])

    return each_stage(chapter, check) == STAGES_PER_CHAPTER


def stars(chapter):
    """The best loadout kills everything on level 2, for some seed."""
    def check(stage):
        for seed in SEEDS:
            flight = campaign(stage, "max", level=2, seed=seed)
            if flight.outcome == "won" and flight.kills == flight.enemies:
                return True, f"{flight} (seed {seed})"
        return False, f"{flight}; got away: {flight.escaped}"

    return each_stage(chapter, check) == STAGES_PER_CHAPTER


def loses_most(chapter, gear, pilot):
    def check(stage):
        flight = campaign(stage, gear, pilot=pilot)
        return flight.outcome == "lost", flight

    return each_stage(chapter, check) > STAGES_PER_CHAPTER / 2


def still(chapter):
    """A ship that never moves loses most stages."""
    return loses_most(chapter, chapter, "off")


def weak(chapter):
    """The pilot loses most stages with the loadout of three chapters before."""
    return loses_most(chapter, chapter - 3, "on")


def budget(chapter):
    """The chapters before this one pay for its reference loadout."""
    (answer,), _ = ask(args.driver, ["budget"])
    cost, earned = (answer["chapters"][chapter][side] for side in ("cost", "earned"))
    coins = sum(RUN_GOLD[:chapter]) * STAGES_PER_CHAPTER * FLIGHTS_PER_STAGE
    earned |= {"gold": earned["gold"] + coins, "xp": coins // GOLD_PER_XP}
    print(", ".join(f"{kind} {cost[kind]:,} of {earned[kind]:,}" for kind in cost))
    return all(cost[kind] <= earned[kind] for kind in cost)


CHAPTERS_OF = {win: range(1, 11), stars: range(1, 10), still: range(2, 11), weak: range(4, 11),
               budget: range(2, 11)}
CHECKS = {check.__name__: check for check in CHAPTERS_OF}

parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("driver")
parser.add_argument("check", choices=CHECKS)
parser.add_argument("chapters", type=int, nargs="*", help="from 1; all that apply if none")
parser.add_argument("--jobs", type=int, default=1)
args = parser.parse_args()

chosen = CHECKS[args.check]
failed = [number for number in args.chapters or CHAPTERS_OF[chosen] if not chosen(number - 1)]
sys.exit(f"Not so in chapters {failed}: {chosen.__doc__}" if failed else 0)
