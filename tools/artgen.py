"""Draws the game's pictures (placeholder until the art generator lands)."""
import argparse, pathlib
a = argparse.ArgumentParser(); a.add_argument('--out', required=True)
pathlib.Path(a.parse_args().out).mkdir(parents=True, exist_ok=True)
