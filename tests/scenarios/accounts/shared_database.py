#!/usr/bin/env python3
"""Two installs share one online database, and one of them finds it damaged.

    shared_database.py DRIVER [--keep FOLDER]

Install A signs in and backs up, then idles; the file's first bytes are overwritten; install B
reads the database, and so sets the damaged file aside for a fresh one; A backs up again. A fresh
process that reads the file at the path must then find A's second backup, which A was told is
stored: a backup must not go into the file that was set aside.
"""

import argparse
import sys
import tempfile
from pathlib import Path

# The driver fed one command at a time is the save tests' own; the source folder is to stay clean.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "saves"))
from kill_while_claiming import Game  # noqa: E402

SHARED = "shared.db"
SEED = 1
STORED = "Your progress is backed up."
FAILED = "The backup failed. Check your connection."
TO_THE_BACKUP = ["veteran 4", "launch", 'until board "Board Home" 30', "step 60", "tap Profile",
                 "tap Ways/Cloud", "step 20", "tap SignIn", "until shown Toast 3", "step 20"]
# A backup answers within three seconds, even while another install holds the file.
BACKUP_FRAMES = 180


class Install(Game):
    """A game that stays alive between commands, with a data folder of its own beside the others'
    and the shared database."""

    def __init__(self, driver, work, name):
        self.name = name
        folder = work / name / "data"
        folder.parent.mkdir(exist_ok=True)
        self.log = folder.parent / "log"
        with open(self.log, "w") as log:
            super().__init__(driver, folder, SEED,
                             [f"--database {work / SHARED}", f"--player {name}"], log)

    def ask(self, command):
        return self.obey([command])

    def quit(self):
        """Answers the errors that it logged."""
        super().quit()
        return [line for line in open(self.log) if line.startswith("error:")]


def back_up(install):
    """Whether the game told the player that the backup is stored."""
    install.ask("tap Backup")
    for _ in range(BACKUP_FRAMES):
        install.ask("step 1")
        shown = {label["text"] for label in install.ask("ui")["labels"]}
        if STORED in shown or FAILED in shown:
            return STORED in shown
    raise AssertionError(f"{install.name} told nothing of its backup")


def backup_in_the_file(driver, work, user):
    reader = Install(driver, work, "reader")
    try:
        return reader.ask(f"database DataUsers/{user}/DataBackupProfile")["value"]
    finally:
        reader.quit()


def damage_the_header(file):
    with open(file, "r+b") as database:
        database.write(b"\xff" * 16)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver", type=Path)
    parser.add_argument("--keep", type=Path, help="a folder for the files, to look at afterwards")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as temporary:
        work = args.keep or Path(temporary)
        work.mkdir(parents=True, exist_ok=True)
        return fault(args.driver.resolve(), work)


def fault(driver, work):
    errors = []
    ann = Install(driver, work, "ann")
    try:
        ann.obey(TO_THE_BACKUP)
        if not back_up(ann):
            return "the first backup failed"
        user = ann.ask("get USER_ID")["value"]
        ann.ask("step 300")  # until the toast has gone

        damage_the_header(work / SHARED)
        bob = Install(driver, work, "bob")
        bob.ask("database DataUsers")
        errors = bob.quit()
        if not list(work.glob("shared.damaged-*.db")):
            return "the damaged file was not set aside"

        told = back_up(ann)
        date = ann.ask("get LAST_BACKUP_DATE")["value"]
    finally:
        errors += ann.quit()
    if errors:
        return "".join(errors)
    stored = backup_in_the_file(driver, work, user)
    found = stored and stored["lastBackupDate"]
    print(f"the second backup told {'stored' if told else 'failed'}; the file at the path holds"
          f" the backup of {found}, and the game made one of {date}")
    if not told:
        return "the second backup failed, though a fresh file was there to take it"
    if found != date:
        return "the second backup told stored, and the file at the path lacks it"
    return 0


if __name__ == "__main__":
    sys.exit(main())
