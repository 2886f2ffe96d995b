#!/usr/bin/env python3
"""Kills the game again and again while it opens boxes, and checks the save after each kill.

    kill_while_buying.py DRIVER [--kills 200] [--seed 1] [--keep FOLDER]

Every launch must find a sound save, and every box that was paid for must have brought its bonus
gifts and its rolled blueprints, which the game credits in the frame of the payment.
"""

import argparse
import json
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

NORMAL_BOX_RUBIES = 80
BONUS_GOLD = (350, 800)
TENFOLD_RUBIES = 2200
# Of ten boxes at once: some rubies back, and main gun blueprints that nothing else here gives.
TENFOLD_BONUS_RUBIES = (30, 80 + 200)
TENFOLD_BONUS_MAIN_GUN_BLUEPRINTS = (2, 4)
ROLLS_PER_BOX = 4
BLUEPRINTS_PER_ROLL = (3, 12)
# What an absent key reads as.
DEFAULTS = {"RESOURCE_GOLD": 20000, "GENARAL_BLUEPRINT_1000": 0}
BLUEPRINT_KEYS = ("BLUEPRINT_EQUIPMENT_", "BLUEPRINT_SPACESHIP_", "GENARAL_BLUEPRINT_")
# Each launch pays with one of these: a single box for rubies, single and bulk boxes for keys, or
# ten boxes at once for rubies.
PAYMENTS = {
    "rubies": ({"SHOP_KEY_0": 0, "RESOURCE_RUBY": 40000}, [
        "tap Normal/Ways/Open 5", "until shown Opening/Cards 4", "step 40", "key Escape",
        "step 30"]),
    "keys": ({"SHOP_KEY_0": 5000, "RESOURCE_RUBY": 0}, [
        "tap Normal/Ways/Bulk 5", "step 90", "tap Opening/Cards/Window/Collect 5", "step 30",
        "tap Normal/Ways/Open 5", "until shown Opening/Cards 4", "step 40", "key Escape",
        "step 30"]),
    "tenfold": ({"SHOP_KEY_0": 0, "RESOURCE_RUBY": 1000000}, [
        "tap Ten/Ways/Open 5", "step 10", "tap Opening/Skip 5", "step 200",
        "tap Opening/Cards/Window/Collect 5", "step 30"]),
}
TO_THE_BOXES = ["launch", 'until board "Board Home" 30', "step 60", 'open "Board Shop"',
                'call "Board Shop" ScrollTo Boxes', "step 150"]
# More than any launch lives to play, and each payment above pays for all of them: a driver that
# runs its frames fast may get through a hundred ten-box openings before the kill.
CYCLES = 400


def load_save(driver, folder, seed):
    """What the game finds in the save when it is launched."""
    answers = run_script(driver, folder, ["launch", "prefs", "quit"], seed)
    return DEFAULTS | json.loads(answers.splitlines()[1])["prefs"]


def write_save(folder, values):
    """While the game is not running."""
    with sqlite3.connect(folder / "save.db") as save:
        save.executemany("REPLACE INTO preferences VALUES (?, ?)", values.items())


def blueprints(values):
    return sum(value for key, value in values.items() if key.startswith(BLUEPRINT_KEYS))


def faults(payment, before, after):
    """What the save after a kill says that it should not, compared with the save at launch."""
    if payment == "tenfold":
        yield from tenfold_faults(before, after)
        return
    rubies = before["RESOURCE_RUBY"] - after["RESOURCE_RUBY"]
    keys = before["SHOP_KEY_0"] - after["SHOP_KEY_0"]
    if rubies < 0 or rubies % NORMAL_BOX_RUBIES or keys < 0:
        yield f"rubies paid {rubies} and keys {keys}"
        return
    boxes = rubies // NORMAL_BOX_RUBIES + keys
    gold = after["RESOURCE_GOLD"] - before["RESOURCE_GOLD"]
    if not BONUS_GOLD[0] * boxes <= gold <= BONUS_GOLD[1] * boxes:
        yield f"{boxes} boxes paid and {gold} gold had"
    got = blueprints(after) - blueprints(before)
    least = BLUEPRINTS_PER_ROLL[0] * ROLLS_PER_BOX * boxes
    if not least <= got <= BLUEPRINTS_PER_ROLL[1] * ROLLS_PER_BOX * boxes:
        yield f"{boxes} boxes paid and {got} blueprints had"


def tenfold_faults(before, after):
    rubies = before["RESOURCE_RUBY"] - after["RESOURCE_RUBY"]
    blueprints = after["GENARAL_BLUEPRINT_1000"] - before["GENARAL_BLUEPRINT_1000"]
    least, most = TENFOLD_BONUS_MAIN_GUN_BLUEPRINTS
    if not any(TENFOLD_RUBIES * n - TENFOLD_BONUS_RUBIES[1] * n <= rubies
               <= TENFOLD_RUBIES * n - TENFOLD_BONUS_RUBIES[0] * n
               for n in range(-(-blueprints // most), blueprints // least + 1)):
        yield f"{rubies} rubies paid and {blueprints} main gun blueprints had"


def whole_lines(file):
    """The lines that another process has written to the file so far, less a last one that it has
    not ended yet: a long answer of the driver reaches the file in parts."""
    written = file.read_bytes()
    return written[:written.rfind(b"\n") + 1].decode().split("\n")[:-1]


def run_script(driver, folder, lines, seed):
    """Runs a script to its end; its answers."""
    script = folder.parent / "script"
    script.write_text("\n".join(lines) + "\n")
    done = subprocess.run([driver, "--data", folder, "--seed", str(seed), script],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"the script failed ({done.returncode}): {done.stdout[-600:]}"
                             f" {done.stderr[-600:]}")
    return done.stdout


def kill_while_buying(driver, folder, payment, seed, delay):
    """Launches, goes to the boxes, buys for `delay` seconds and kills the game."""
    script, answers = folder.parent / "script", folder.parent / "answers"
    script.write_text("\n".join(TO_THE_BOXES + PAYMENTS[payment][1] * CYCLES) + "\n")
    # A file, since a pipe that nobody reads would stop the game.
    with open(answers, "w") as output:
        game = subprocess.Popen([driver, "--data", folder, "--seed", str(seed), script],
                                stdout=output, stderr=subprocess.DEVNULL)
    while len(whole_lines(answers)) < len(TO_THE_BOXES):
        if game.poll() is not None:
            raise AssertionError(f"the game stopped on its way to the boxes ({game.returncode})")
        time.sleep(0.01)
    time.sleep(delay)
    game.kill()
    if game.wait() != -signal.SIGKILL:
        raise AssertionError(f"the game ended by itself ({game.returncode}) before the kill")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=4, help="seconds of buying before a kill")
    parser.add_argument("--keep", type=Path, help="a folder for the save, to look at afterwards")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        return kill_again_and_again(args, (args.keep or Path(work)) / "data")


def kill_again_and_again(args, folder):
    chance = random.Random(args.seed)
    run_script(args.driver, folder, ["veteran 4", "launch", 'until board "Board Home" 30', "quit"],
               args.seed)

    after = load_save(args.driver, folder, args.seed)
    failures = 0
    for kill in range(args.kills):
        payment = chance.choice(list(PAYMENTS))
        # The XP of ten boxes reaches nodes of the path, whose rewards the map would hand out.
        settled = after.get("PROGRESS_XP", after.get("CHECKER_XP", 0))
        values = PAYMENTS[payment][0] | {"CHECKER_XP": settled}
        write_save(folder, values)
        before = after | values
        delay = chance.uniform(0, args.longest)
        kill_while_buying(args.driver, folder, payment, chance.randrange(1 << 30), delay)
        after = load_save(args.driver, folder, args.seed)
        found = list(faults(payment, before, after))
        found += [f"{aside.name} was set aside" for aside in folder.glob("save.damaged-*")]
        for aside in folder.glob("save.damaged-*"):
            aside.rename(aside.with_name("seen-" + aside.name))
        failures += bool(found)
        change = {key: after[key] - before[key] for key in ("RESOURCE_RUBY", "SHOP_KEY_0",
                                                             "RESOURCE_GOLD")}
        print(f"{'!' if found else ' '} kill {kill + 1} after {delay:.2f} s, {payment}: {change}"
              f" {'; '.join(found)}", flush=True)
        if found:
            print("  changed:", {key: (before.get(key), value) for key, value in after.items()
                                 if before.get(key) != value}, flush=True)
    print(f"{args.kills} kills, {failures} with a fault")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
