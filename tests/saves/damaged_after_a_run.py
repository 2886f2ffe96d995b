#!/usr/bin/env python3
"""Damages the save from outside after a won run, and checks that the next launch brings back the
gold of the run, with a notice that says only what happened.

    damaged_after_a_run.py DRIVER [--seed 1]

Each case wins a run, damages `save.db` while the game still runs or once it has ended, and
launches again. The good copy is to hold the run's credit, and a copy of a damaged save is never to
take its place.
"""

import argparse
import contextlib
import json
import shutil
import sqlite3
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

# The siblings are imported from the source folder, which is to stay clean.
sys.dont_write_bytecode = True
from kill_while_buying import DEFAULTS, run_script  # noqa: E402
from kill_while_claiming import ACTS, HOME, play  # noqa: E402

RESTORED = "Your save was damaged, so its last good copy was loaded."
DAMAGED_KEPT = RESTORED + " The damaged file has been kept."
NOTICE_TEXT = "Banner/Text"
HEADER_BYTES = 16
CHANGE_COUNTER = slice(24, 28)
INDEX_LEAF = 0x0A
FIRST_PAGE_HEADER = 100


def overwrite_header(save):
    with open(save, "r+b") as file:
        file.write(b"\xff" * HEADER_BYTES)


def empty(save):
    save.write_bytes(b"")


def damage_index(save, key="RESOURCE_GOLD"):
    """Changes the key in its index entry, so that its row is missing from the index, and counts a
    change as any writer would, so that an open connection reads the file again. A copy carries
    this damage along."""
    with contextlib.closing(sqlite3.connect(save)) as database:
        page_size = database.execute("PRAGMA page_size").fetchone()[0]
    data = bytearray(save.read_bytes())
    found = -1
    while (found := data.find(key.encode(), found + 1)) >= 0:
        page = found // page_size
        if data[page * page_size + (FIRST_PAGE_HEADER if page == 0 else 0)] == INDEX_LEAF:
            data[found + len(key) - 1] ^= 1
            break
    else:
        raise AssertionError(f"{key} is in no index of {save}")
    counter = int.from_bytes(data[CHANGE_COUNTER], "big") + 1
    data[CHANGE_COUNTER] = counter.to_bytes(4, "big")
    save.write_bytes(data)


@dataclass
class Case:
    damage: object
    while_running: bool
    # How the game that won the run ends: "quit" or "kill".
    ending: str
    notice: str
    set_aside: bool = True


CASES = {
    # Only the copy taken after the run's credit knows of it.
    "header overwritten after a kill": Case(overwrite_header, False, "kill", DAMAGED_KEPT),
    # The quit's copy of the damaged save must not take the good copy's place.
    "index damaged while running, then a quit": Case(damage_index, True, "quit", DAMAGED_KEPT),
    "emptied after a quit": Case(empty, False, "quit", RESTORED, set_aside=False),
}


def won_run(driver, folder, seed):
    """The game still running once a won run has shown its rewards; the gold at the launch and after
    the run."""
    act = ACTS["campaign-victory"]
    game, before = play(driver, folder, act, seed, act.show)
    after = DEFAULTS | game.obey(["prefs"])["prefs"]
    return game, before["RESOURCE_GOLD"], after["RESOURCE_GOLD"]


def relaunch(driver, folder, seed):
    """The gold and the notice that the next launch finds."""
    answers = run_script(driver, folder, ["launch", "step 30", "prefs", "ui", "quit"], seed)
    prefs, ui = (json.loads(line) for line in answers.splitlines()[2:4])
    notices = [label["text"] for label in ui["labels"] if label["path"].endswith(NOTICE_TEXT)]
    return (DEFAULTS | prefs["prefs"])["RESOURCE_GOLD"], notices


def check(driver, template, folder, case, seed):
    """What went wrong in the case."""
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(template, folder)
    save = folder / "save.db"
    game, launched, won = won_run(driver, folder, seed)
    if won <= launched:
        yield f"the run paid nothing ({launched} gold before it, {won} after)"
    if case.while_running:
        game.obey(["saved"])  # the good copy of the run's end is on disk before the damage
        case.damage(save)
        game.obey(["step 60"])
    game.quit() if case.ending == "quit" else game.kill()
    if not case.while_running:
        case.damage(save)
    gold, notices = relaunch(driver, folder, seed)
    if gold != won:
        yield f"{gold} gold came back: {won} after the run, {launched} at its launch"
    if notices != [case.notice]:
        yield f"the notice read {notices}"
    if bool(list(folder.glob("save.damaged-*"))) != case.set_aside:
        yield "the damaged save was " + ("lost" if case.set_aside else "said to be kept")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        template = Path(work) / "veteran" / "data"
        template.parent.mkdir()
        run_script(args.driver, template, [f"veteran {ACTS['campaign-victory'].veteran}",
                                           *HOME[:2], "quit"], args.seed)
        failures = 0
        for name, case in CASES.items():
            found = list(check(args.driver, template, Path(work) / "case" / "data", case,
                               args.seed))
            failures += bool(found)
            print(f"{'!' if found else ' '} {name}{': ' if found else ''}{'; '.join(found)}",
                  flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
