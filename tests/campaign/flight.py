"""Flies one run in a driver of its own."""

import json
import subprocess
from dataclasses import dataclass

LONGEST_RUN = 300  # seconds


@dataclass
class Flight:
    outcome: str  # won, lost, or stalled when the time ran out
    seconds: int
    damage: int  # in hundredths of the ship's health
    gold: int
    wave: int
    kills: int
    enemies: int
    escaped: dict  # how many, by name
    bosses: dict  # seconds, by pool id
    warnings: list

    def __str__(self):
        bosses = "".join(f", {boss} in {time:.0f} s" for boss, time in self.bosses.items())
        tally = f"{self.seconds} s, {self.damage} % damage, {self.gold} gold"
        end = tally if self.outcome == "won" else f"in wave {self.wave}"
        return f"{self.outcome} {end}, {self.kills}/{self.enemies} killed{bosses}"


def ask(driver, lines, seed=1):
    """The answers to these commands, and the log."""
    done = subprocess.run([driver, "--seed", str(seed)], input="\n".join(lines) + "\n",
                          capture_output=True, text=True)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    if len(answers) < len(lines) or not all(answer["ok"] for answer in answers):
        raise RuntimeError(f"{lines}\n{done.stdout[-600:]}\n{done.stderr[-600:]}")
    return answers, done.stderr.splitlines()


def fly(driver, run, stage, gear, seed=1, pilot="on"):
    """`run` is the words of the driver's `run`, for a player who has reached `stage`."""
    # A player whose target is stage 0 is revived for ever. Overdrives kill whatever the gear, and
    # the three that a new save has would be long spent.
    (*_, end, events), log = ask(driver, [
        f"veteran {max(stage, 1)}", f"gear {gear}", "set OVERDRIVE int 0", "launch", f"run {run}",
        "until scene Play", f"pilot {pilot}", f"finish {LONGEST_RUN}", "events"], seed)
    report = next((e["params"] for e in events["events"] if e["name"] == "stage_end"), {})
    outcome = ("won" if report.get("result") == "victory"
               else "lost" if report or end["isShotDown"] else "stalled")
    return Flight(outcome, report.get("time_s"), report.get("dmg_pct"), report.get("gold"),
                  end["wave"], end["kills"], end["enemies"], end["escaped"],
                  {boss["id"]: boss["seconds"] for boss in end["bosses"]},
                  [line for line in log if line.startswith(("warning: ", "error: "))])
