#!/usr/bin/env python3
"""Checks that the committed generated files agree with their generators.

The screen templates under data/Prefab/UI, the placeholder art and sound under
data/ and scripts/placeholders.manifest.txt are written by the scripts
scripts/gen_*.py and committed. This check copies data/ and scripts/ into a
temporary folder, runs every generator there (the screen generators first, the
placeholder script last, since it keeps the files others wrote) and fails,
naming each file, where a run would change, add or remove anything. Fix a
failure by running the generators and committing what they write.

Python 3 standard library only; the repository is never written.
"""

import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAST = "gen_placeholders.py"


def files_under(top):
    found = set()
    for folder, dirs, names in os.walk(top):
        dirs[:] = [d for d in dirs if d != "__pycache__"]
        for name in names:
            if not name.endswith(".pyc"):
                found.add(os.path.relpath(os.path.join(folder, name), top))
    return found


def main():
    generators = sorted(os.path.basename(p) for p in glob.glob(os.path.join(ROOT, "scripts", "gen_*.py")))
    if LAST not in generators:
        print("check_generated: scripts/%s is missing" % LAST)
        return 1
    generators.remove(LAST)
    generators.append(LAST)
    problems = []
    with tempfile.TemporaryDirectory(prefix="quillfen-generated-") as work:
        for part in ("data", "scripts"):
            shutil.copytree(os.path.join(ROOT, part), os.path.join(work, part),
                            ignore=shutil.ignore_patterns("__pycache__", "*.pyc"))
        for name in generators:
            run = subprocess.run([sys.executable, os.path.join(work, "scripts", name)], cwd=work,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if run.returncode != 0:
                problems.append("scripts/%s failed (exit %d):\n%s" % (name, run.returncode, run.stdout))
        for part in ("data", "scripts"):
            before = files_under(os.path.join(ROOT, part))
            after = files_under(os.path.join(work, part))
            for rel in sorted(after - before):
                problems.append("a generator writes %s/%s, which is not committed" % (part, rel))
            for rel in sorted(before - after):
                problems.append("a generator removes %s/%s" % (part, rel))
            for rel in sorted(before & after):
                if not filecmp.cmp(os.path.join(ROOT, part, rel), os.path.join(work, part, rel), shallow=False):
                    problems.append("a generator rewrites %s/%s" % (part, rel))
    for p in problems:
        print("check_generated: " + p)
    if problems:
        print("check_generated: run %s and commit what they write"
              % ", ".join("scripts/" + g for g in generators))
        return 1
    print("check_generated: %d generators agree with the committed files" % len(generators))
    return 0


if __name__ == "__main__":
    sys.exit(main())
