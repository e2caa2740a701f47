#!/usr/bin/env python3
"""Writes the navigation meshes shipped with the game (assets/navmesh/navmesh-<Scene>.bin), so a
first start on a fresh data dir loads its mesh instead of building it before the first frame.
Run it after changing a scene's walkable geometry (or the mesh builder), with the game built:

    tools/scenes/make_navmeshes.py [path/to/curbside]

Each scene of the build list starts headless for one frame in an empty data dir; the mesh it
builds there is the one shipped. A mesh that no longer matches its scene is not used: the game
builds its own, so a stale file costs time, never a wrong mesh."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from asset_files import ASSETS, SOURCE_ASSETS

OUT = os.path.join(ASSETS, "navmesh")


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SOURCE_ASSETS, "..", "build", "release", "bin", "curbside")
    with open(os.path.join(SOURCE_ASSETS, "config", "settings.json")) as f:
        scenes = json.load(f)["scenes"]
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        os.remove(os.path.join(OUT, old))
    for scene in scenes:
        with tempfile.TemporaryDirectory() as data:
            subprocess.run([game, "play", "--headless", "--frames", "1", "--scene", scene, "--data-dir", data,
                            "--assets", SOURCE_ASSETS], check=True, stdout=subprocess.DEVNULL)
            built = os.path.join(data, "navmesh", "navmesh-%s.bin" % scene)
            if os.path.exists(built):
                shutil.copyfile(built, os.path.join(OUT, os.path.basename(built)))
                print("navmesh for", scene)


if __name__ == "__main__":
    main()
