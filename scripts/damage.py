#!/usr/bin/env python3
"""Plays copies of the sample disc with bytes flipped at random.

The game must play on, or stop with a message and exit code 1. Anything else is reported with its
seed, and `--first SEED --discs 1 --keep DIR` makes that disc again.
"""

import argparse
import collections
import concurrent.futures
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

FRAMES = 900
PATIENCE_SECONDS = 120
FRONT_END = "MNU3"
# The scenes of the opposition: the dance hall, the prawn's cellar, the robots' works, the tikis of
# Duneridge, the ghost's graveyard, the double's dream, the jellyfish's bathhouse and the boss fights.
# Half the discs start in one of them, with its own package or a shared one damaged.
OPPOSITION = (
    "MD02", "MD03", "MD09", "DR01", "GY01", "OJ01", "QB02", "B101", "B201", "B303", "B302",
)
# A share of the discs have a movie damaged instead, and start at power-on, whose logo movies play
# before the title. The one that plays after a long wait on the title is not reached.
MOVIE_SHARE = 0.2
IDLE_MOVIE = "demo1"


def packages(disc):
    return sorted(path for path in disc.rglob("*") if path.suffix in (".KAV", ".KOZ"))


def logo_movies(disc):
    return sorted(path for path in disc.glob("FMV/*.bik") if path.stem != IDLE_MOVIE)


def is_level(path):
    return path.suffix == ".KAV" and path.parent.name == path.stem[:2] and path.stem[2:].isdigit()


def flip_bytes(data, dice):
    """Most of a package is pixels and sound, so half the flips seek out records, by their zeros."""
    for _ in range(int(2 ** dice.uniform(0, 7))):
        at = dice.randrange(len(data))
        if dice.random() < 0.5:
            for _ in range(200):
                if 3 <= data[max(at - 8, 0) : at + 8].count(0) < 16:
                    break
                at = dice.randrange(len(data))
        data[at] ^= dice.randrange(1, 256)


def input_script(dice):
    buttons = ["-", "-", "A", "A", "B", "X", "R"]
    return "".join(
        f"{frame} {dice.choice(buttons)} {dice.uniform(-1, 1):.2f} {dice.uniform(-0.3, 1):.2f}\n"
        for frame in range(200, FRAMES, 15)
    )


def make_disc(sample, folder, dice):
    """Gives the damaged file, and the level to start in: None to start at power-on and go
    through the menus, as a damaged front end always does and another shared package half the time.
    Half the discs start in a scene of the opposition, which skips the front end; of the rest, a
    share have a logo movie damaged.
    """
    levels = [path for path in packages(sample) if is_level(path)]
    opposition = [path for path in levels if path.stem in OPPOSITION]
    if dice.random() < 0.5:
        start = dice.choice(opposition)
        shared = [path for path in packages(sample) if not is_level(path) and path.stem != FRONT_END]
        victim = start if dice.random() < 0.5 else dice.choice(shared)
    elif dice.random() < 2 * MOVIE_SHARE:
        victim = dice.choice(logo_movies(sample))
        start = None
    else:
        victim = dice.choice(levels if dice.random() < 0.5 else packages(sample))
        if is_level(victim):
            start = victim
        elif victim.stem == FRONT_END or dice.random() < 0.5:
            start = None
        else:
            start = dice.choice(levels)
    shutil.copytree(sample, folder)
    data = bytearray(victim.read_bytes())
    flip_bytes(data, dice)
    (folder / victim.relative_to(sample)).write_bytes(data)
    return victim, start


def missed_the_last_picture(errors):
    """A game that is restarting the scene after a death when the last picture is due draws none,
    and the program says so as it quits at the last frame: the game played on to the end."""
    lines = errors.strip().splitlines()
    missed = f"last.png: the picture of frame {FRAMES - 10} was not drawn"
    return bool(lines) and lines[-1].endswith(missed)


def play(options, seed):
    dice = random.Random(seed)
    with tempfile.TemporaryDirectory() as temporary:
        folder = options.keep or pathlib.Path(temporary)
        victim, level = make_disc(options.build / "disc", folder / "disc", dice)
        (folder / "input").write_text(input_script(dice))
        command = [options.build / "marrowdeep", "--headless", "--disc", folder / "disc"]
        command += ["--cards", folder / "cards", "--input", folder / "input"]
        command += ["--frames", str(FRAMES), "--screenshot", f"{FRAMES - 10}:{folder}/last.png"]
        if level:
            command += ["--scene", level.stem]
        where = f"{victim.name} from {level.stem if level else 'power-on'}"
        try:
            run = subprocess.run(command, capture_output=True, timeout=PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            print(f"seed {seed}, {where}: hangs", flush=True)
            return "failed"

    errors = run.stderr.decode(errors="replace")
    caught = "Sanitizer" in errors or "runtime error" in errors
    if run.returncode == 0 and not caught:
        return "played on"
    if run.returncode == 1 and missed_the_last_picture(errors) and not caught:
        return "played on"
    if run.returncode == 1 and errors and not caught:
        return "stopped with a message"
    print(f"seed {seed}, {where}: exit code {run.returncode}\n{errors[:2000]}", flush=True)
    return "failed"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=lambda text: pathlib.Path(text).resolve())
    parser.add_argument("--discs", type=int, default=1000)
    parser.add_argument("--first", type=int, default=0, help="the first seed")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--keep", type=pathlib.Path, help="a new folder to leave the disc in")
    options = parser.parse_args()

    seeds = range(options.first, options.first + options.discs)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        outcomes = collections.Counter(pool.map(lambda seed: play(options, seed), seeds))
    print(", ".join(f"{count} {outcome}" for outcome, count in outcomes.most_common()))
    return 1 if outcomes["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
