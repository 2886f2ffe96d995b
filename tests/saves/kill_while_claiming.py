#!/usr/bin/env python3
"""Kills the game at a random frame of a claim, a purchase or a run's end, and checks that the save
kept both halves of it or neither.

    kill_while_claiming.py DRIVER [--kills 200] [--seed 1] [--only NAME ...]

Each act is first played to its end without a kill: what it changed in the save is what it is owed.
Then, again and again, the act is played up to a random frame after it, the save writer catches
up, and the game is killed. The save it leaves must hold every one of those changes or none.
"""

import argparse
import json
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

# The sibling is imported from the source folder, which is to stay clean.
sys.dont_write_bytecode = True
from kill_while_buying import DEFAULTS, load_save, run_script, whole_lines  # noqa: E402

HOME = ["launch", 'until board "Board Home" 30', "step 400"]
# Keys that change as time goes by or as the boards are looked at, whatever the act.
PASSING = ("TIME", "DATE", "SESSION", "COUNT_OPEN_APP", "ANALYTICS", "FPS", "CHECKER_XP",
           "BATTLE_PASS_SAVE_POINT", "REMINDER")
# The progress that a quest's row last showed, which it keeps up with as it is shown; -1 is a claim.
SHOWN_PROGRESS = "_SAVE_PROGRESS_"


def is_passing(key, value):
    return any(part in key for part in PASSING) or (SHOWN_PROGRESS in key and value >= 0)


@dataclass
class Act:
    veteran: int
    # From the launch to the moment before the act.
    lead: list
    act: list
    # What follows the act, to the end of its show; a kill comes between two of these.
    show: list
    # Flags of the driver (`--clock ...`) and commands before the launch.
    options: list = field(default_factory=list)


def run_end(mode, result, kills=1, boxes=3):
    """A run of `mode` that ends with `result`, with 500 gold collected."""
    return Act(veteran=12, options=["set USER_ID text me"], lead=HOME + [
        f"run {mode}", "until scene Play 30", "step 90"],
        act=[f"result {result} {kills} 500 {boxes} 2000"],
        show=["step 900"])


ACTS = {
    "quest-claim": Act(veteran=8, lead=HOME + [
        "set DAILY_QUEST_PROGRESS_1 int 1", "set DAILY_QUEST_PROGRESS_3 int 900",
        "set DAILY_QUEST_PROGRESS_6 int 1", "dismiss Rewards/Quests", "tap Rewards/Quests",
        "step 40"],
        act=["tap Quest/Claim"],
        show=["step 60", "until shown Window/Collect 2", "step 40", "tap Window/Collect",
              "step 60"]),
    "pass-claim": Act(veteran=8, lead=HOME + [
        "dismiss Rewards/Pass", "tap Rewards/Pass", 'until board "Board Battle Pass" 1',
        "step 10"],
        act=["tap Tiers/Tier/Silver/Cards/Gift"],
        show=["step 60", "tap Window/Collect", "step 30"]),
    "pass-collect-all": Act(veteran=8, lead=HOME + [
        "dismiss Rewards/Pass", "tap Rewards/Pass", 'until board "Board Battle Pass" 1',
        "step 10", "set BATTLE_PASS_POINT int 700", 'open "Board Battle Pass"', "step 240"],
        act=["tap CollectAll"],
        show=["step 60", "tap Window/Collect", "step 30"]),
    "box": Act(veteran=4, lead=HOME + [
        "set RESOURCE_RUBY int 1000", 'open "Board Shop"', 'call "Board Shop" ScrollTo Boxes',
        "step 150"],
        act=["tap Normal/Ways/Open 5"],
        show=["step 200", "key Escape", "step 30"]),
    "ten-boxes": Act(veteran=4, lead=HOME + [
        "set RESOURCE_RUBY int 3000", 'open "Board Shop"', 'call "Board Shop" ScrollTo Boxes',
        "step 150"],
        act=["tap Ten/Ways/Open 5"],
        show=["step 120", "key Escape", "step 120", "key Escape", "step 30"]),
    "login": Act(veteran=3, options=["--clock 2026-03-03T12:00:00"], lead=HOME + [
        "clock 2026-03-04T12:00:00", "step 20", "dismiss Rewards/Login", "tap Rewards/Login",
        "step 20"],
        act=['tap "Day 1"'],
        show=["step 20", "until shown Window/Collect 2", "step 40", "dismiss Window/Collect",
              "tap Window/Collect", "step 30"]),
    "offline": Act(veteran=8, options=["--clock 2026-03-03T01:00:00"], lead=HOME + [
        "dismiss Rewards/Offline", "tap Rewards/Offline", "clock 2026-03-03T09:00:00", "step 20"],
        act=['call "Board Offline Rewards" OnClickCollect'],
        show=["step 60", "dismiss Window/Collect", "tap Window/Collect", "step 30"]),
    "market": Act(veteran=4, lead=HOME + [
        "set RESOURCE_RUBY int 1000", 'open "Board Shop"',
        'call "Board Shop" ScrollTo Blueprint', "step 150"],
        act=['tap "Market/Cards/Card 0"'],
        show=["step 60", "key Escape", "step 30"]),
    "x2-gold": Act(veteran=4, lead=HOME + [
        "run campaign 3 0", "until scene Play 30", "step 90", "result defeat 0 500",
        "until shown Onward/Continue 30", "step 30", "tap Offer/Double", "step 20"],
        act=["tap Short/Buy"],
        show=["step 40"]),
    "campaign-victory": run_end("campaign 12 0", "victory"),
    "campaign-defeat": run_end("campaign 12 0", "defeat", kills=0),
    "challenge-victory": run_end("challenge 0 0 0 1", "victory"),
    "challenge-defeat": run_end("challenge 1 0 2", "defeat"),
    "arena-victory": run_end("arena 0 0", "victory"),
    "arena-defeat": run_end("arena 0 0", "defeat"),
}


class Game:
    """The driver, fed one command at a time so that it stands still between two of them."""

    def __init__(self, driver, folder, seed, options, log=subprocess.DEVNULL):
        """Its answers go to a file beside the data folder, and what it logs to `log`."""
        self.answers = folder.parent / "answers"
        extra = [option.split(" ", 1) for option in options if option.startswith("--")]
        flags = [part for option in extra for part in option]
        self.output = open(self.answers, "w")
        self.process = subprocess.Popen(
            [driver, "--data", folder, "--seed", str(seed), *flags], stdin=subprocess.PIPE,
            stdout=self.output, stderr=log, text=True)
        self.count = 0
        self.obey([option for option in options if not option.startswith("--")])

    def obey(self, lines):
        """Answers the last answer, once every line is done."""
        for line in lines:
            self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        first, self.count = self.count, self.count + len(lines)
        while True:
            answers = whole_lines(self.answers)
            if len(answers) >= self.count:
                for line, answer in zip(lines, answers[first:]):
                    if not json.loads(answer)["ok"]:
                        raise AssertionError(f"{line}: {answer}")
                return json.loads(answers[-1]) if lines else None
            if self.process.poll() is not None:
                raise AssertionError(f"the game stopped ({self.process.returncode}) at {lines}")
            time.sleep(0.005)

    def kill(self):
        """Once the save writer has put on disk what the frames handed it, as it would in a moment
        of a real game, since the driver stands still between two commands."""
        self.obey(["saved"])
        self.process.kill()
        if self.process.wait() != -signal.SIGKILL:
            raise AssertionError(f"the game ended by itself ({self.process.returncode})")
        self.output.close()

    def quit(self):
        self.process.stdin.close()
        self.process.wait()
        self.output.close()


def frames(lines):
    """The show's commands, a step of many frames as as many steps of one."""
    for line in lines:
        if line.startswith("step "):
            yield from ["step 1"] * int(line.split()[1])
        else:
            yield line


def play(driver, folder, act, seed, show):
    """Plays the act and that much of its show; the save before the act."""
    game = Game(driver, folder, seed, act.options)
    game.obey(act.lead)
    before = DEFAULTS | game.obey(["prefs"])["prefs"]
    game.obey(act.act)
    game.obey(show)
    return game, before


def owed(driver, template, folder, act, seed):
    """What the act changes in the save once its show is over."""
    shutil.rmtree(folder.parent, ignore_errors=True)
    shutil.copytree(template, folder)
    game, before = play(driver, folder, act, seed, list(frames(act.show)))
    after = game.obey(["prefs"])["prefs"]
    game.quit()
    return before, {key: value for key, value in after.items()
                    if before.get(key) != value and not is_passing(key, value)}


def halves(before, changes, saved):
    """The changes that the save kept and those that it lost."""
    kept = [key for key, value in changes.items() if saved.get(key) == value]
    lost = [key for key in changes if saved.get(key) == before.get(key)]
    odd = [key for key in changes if key not in kept and key not in lost]
    return kept, lost, odd


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", nargs="*", choices=list(ACTS), help="these acts alone")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        return kill_again_and_again(args, Path(work))


def kill_again_and_again(args, work):
    chance = random.Random(args.seed)
    names = args.only or list(ACTS)
    templates, owing = {}, {}
    for name in names:
        act = ACTS[name]
        if act.veteran not in templates:
            templates[act.veteran] = work / f"veteran-{act.veteran}" / "data"
            templates[act.veteran].parent.mkdir()
            run_script(args.driver, templates[act.veteran],
                       [f"veteran {act.veteran}", *HOME[:2], "quit"], args.seed)
        owing[name] = owed(args.driver, templates[act.veteran], work / "owed" / "data", act,
                           args.seed)
        if not owing[name][1]:
            raise AssertionError(f"{name} changed nothing in the save")
        print(f"{name} owes {owing[name][1]}", flush=True)

    failures = 0
    for kill in range(args.kills):
        name = chance.choice(names)
        act, (before, changes) = ACTS[name], owing[name]
        show = list(frames(act.show))
        cut = chance.randint(0, len(show))
        folder = work / "kill" / "data"
        shutil.rmtree(folder.parent, ignore_errors=True)
        shutil.copytree(templates[act.veteran], folder)
        game, _ = play(args.driver, folder, act, args.seed, show[:cut])
        game.kill()
        saved = load_save(args.driver, folder, args.seed)
        kept, lost, odd = halves(before, changes, saved)
        aside = list(folder.glob("save.damaged-*"))
        found = bool(kept and lost) or odd or aside
        failures += bool(found)
        verdict = "all" if not lost and not odd else "none" if not kept and not odd else "HALF"
        print(f"{'!' if found else ' '} kill {kill + 1}, {name} {cut}/{len(show)}: {verdict}",
              flush=True)
        if found:
            print(f"  kept {kept}\n  lost {lost}\n  other {odd}"
                  f"{' set aside' if aside else ''}", flush=True)
    print(f"{args.kills} kills, {failures} with a fault")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
