#!/usr/bin/env python3
"""Times the report viewer's exports on a large synthetic report.

The report is made to look like the biggest real ones: ten chapters, each
with a long ruled table (a running head, a keep), fifteen full-page figures
of about 600 commands each (lines of every type, texts at several angles
with \\U/\\D codes, arcs, circles, arrows) and ten formula pages (box-drawing
characters, $U/$S codes and an overlay figure); about 315 pages in all.

    bench_viewer.py [--viewer PATH] [--runs N] [--keep DIR] [--no-png]

The viewer (default: build/bin/VIEWOLM2 of this tree) is copied into a
temporary program folder with the report files and run there with --pdf and
--png; each export is run N times (default 3) and the median wall time is
printed (and the median CPU time, steadier on a busy machine) with
the page count and the PDF's size. --keep DIR leaves the
report files, the PDF and the pages there (to compare two viewers' pages).
This is a benchmark, not a test: run it by hand on a quiet machine.
"""
import argparse
import math
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CHAPTERS = 10
TABLE_ROWS = 330
FIGURES = 15
FORMULA_PAGES = 10


def write(folder, name, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp932")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def templates(folder):
    write(folder, "BLANK00.PFM", ["BLANK00.PFM", "1", "$00" + "^" * 55])
    write(folder, "BLNK000.PFM", ["BLNK000.PFM", "0"])
    write(folder, "BT_HEAD.PFM", [
        "BT_HEAD.PFM", "2,6,3,0", "6,14,12,12,12,12",
        "3,3,3,3,3,3", "No,部材,軸力 N,曲げ M,応力度 σ,判定", "1011,1011,1011,1011,1011,1011",
        "3,3,3,3,3,3", ",,(kN),(kN・m),(N/mm$U2$Z),σ/σ$Sa$Z", "1110,1110,1110,1110,1110,1110"])
    write(folder, "BT_ROW.PFM", [
        "BT_ROW.PFM", "1,6,3", "6,14,12,12,12,12",
        "1,2,1,1,1,3", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ", "1010,1010,1010,1010,1010,1010",
        "1010,1010,1010,1010,1010,1010"])
    body = []
    for i in range(12):
        body += [
            "   σ$Sc$Z  =  N / A  +  M / Z      ┌───────┐",
            "             $00^^^^^^^   $01^^^^^^^  │ 検 定 値 │",
            "          ───────── + ─────────   └───────┘",
            "   k$Sh$Z = %d x 10$U-3$Z  (kN/m$U3$Z)   γ$Sw$Z = $02^^^^^ kN/m$U3$Z" % (i + 1),
        ]
    write(folder, "BT_FORM.PFM", ["BT_FORM.PFM", str(len(body))] + body)


def formula_figure(folder):
    lines = ["BT_FORM.PZK", "46 48", "# √"]
    for k in range(12):
        y = k * 400
        lines += ["L  850 %4d  875 %4d 0 3" % (y + 250, y + 300), "L  875 %4d  900 %4d 0 3" % (y + 300, y + 200),
                  "L  900 %4d 1500 %4d 0 3" % (y + 200, y + 200),
                  "P 1600 %4d 1650 %4d 1600 %4d 2" % (y + 120, y + 150, y + 180)]
    write(folder, "BT_FORM.PZK", lines)


def full_page_figure(folder, name, seed):
    lines = [name.lower() + "      解析モデル図", "46  64",
             "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3", "L 4000 6200  100 6200 0 3",
             "L  100 6200  100  300 0 3", "L  100  500 4000  500 0 3",
             "K  300  460  120  120    0 2", "《 解 析 モ デ ル 図 %d 》" % seed]
    n = 0
    while n < 600:
        i = n + seed
        x = 300 + (i * 37) % 3500
        y = 700 + (i * 53) % 5300
        kind = n % 6
        if kind == 0:
            lines.append("L %4d %4d %4d %4d %d %d" % (x, y, x + 200, y + 150, n % 4, 1 + n % 3))
        elif kind == 1:
            lines += ["K %4d %4d   80   80 %4d 2" % (x, y, (0, 90, 45, 0)[n % 4]),
                      "%+8.3f kN/m\\U2 δ\\D1" % (math.sin(i) * 100)]
        elif kind == 2:
            lines.append("Y %4d %4d %4d %4d   30   20 2" % (x, y, x, y + 250))
        elif kind == 3:
            lines.append("P %4d %4d %4d %4d %4d %4d 2" % (x + 100, y, x, y, x, y - 100))
        elif kind == 4:
            lines.append("A %4d %4d   40 2" % (x, y))
        else:
            lines += ["K %4d %4d  100  100    0 2" % (x, y), "節点 %d" % i]
        n += 1
    write(folder, name, lines)


def chapter(folder, c):
    name = "CW_%02dBT%s.PDT" % (c, "ABCDEFGHIJ"[c])
    body = ["$M0 第%d章 合成の章" % (c + 1), "$1  BLANK00.PFM"]
    body += ["$M1 断面力の一覧", "$R  %d" % (TABLE_ROWS + 2), "$0  BT_HEAD.PFM", "$H  BT_HEAD.PFM"]
    for r in range(TABLE_ROWS):
        body += ["$0  BT_ROW.PFM", "00  %4d" % (r + 1), "01  杭%03d" % r,
                 "02  %10.3f" % (1000 * math.sin(r + c)), "03  %10.3f" % (500 * math.cos(r)),
                 "04  %8.2f" % (100 + r % 77), "05  OK"]
    body += ["$H", "$0  BLANK00.PFM"]
    for k in range(FIGURES):
        fig = "BT%02d%02d.PZK" % (c, k)
        full_page_figure(folder, fig, c * 100 + k)
        body += ["$N1 解析モデル図 %d" % (k + 1), "$1                  " + fig]
    for k in range(FORMULA_PAGES):
        body += ["$M1 応力度の算定 %d" % (k + 1), "$1  BT_FORM.PFM       BT_FORM.PZK",
                 "00  %8.3f" % (k * 1.5), "01  %8.3f" % (k * 2.25), "02  %6.2f" % 10.1]
    body.append("$E")
    write(folder, name, ["合成の章 %d" % (c + 1), "%4d%4d%4d%4d%4d%4d        %s" % (26, 12, 17, 3, 0, 0, "BENCH")]
          + body)


def make_report(folder):
    templates(folder)
    formula_figure(folder)
    for c in range(CHAPTERS):
        chapter(folder, c)


def timed(cmd, cwd):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    t0 = time.monotonic()
    c0 = resource.getrusage(resource.RUSAGE_CHILDREN)
    r = subprocess.run(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    c1 = resource.getrusage(resource.RUSAGE_CHILDREN)
    dt = time.monotonic() - t0
    if r.returncode != 0:
        sys.exit("viewer failed: " + r.stderr.decode("utf-8", "replace"))
    cpu = (c1.ru_utime - c0.ru_utime) + (c1.ru_stime - c0.ru_stime)
    return dt, cpu


def summary(option, runs):
    wall = [w for w, _ in runs]
    cpu = [c for _, c in runs]
    return "%s  median %.2f s wall (%s), %.2f s cpu, of %d runs" % (
        option, statistics.median(wall), " ".join("%.2f" % t for t in wall), statistics.median(cpu), len(runs))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "..", "..", "build", "bin", "VIEWOLM2"))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--viewer", default=default)
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--keep")
    ap.add_argument("--no-png", action="store_true")
    a = ap.parse_args()
    if not os.access(a.viewer, os.X_OK):
        sys.exit("no viewer at " + a.viewer)
    folder = a.keep or tempfile.mkdtemp(prefix="bench_viewer.")
    os.makedirs(folder, exist_ok=True)
    try:
        make_report(folder)
        viewer = os.path.join(folder, "VIEWOLM2")
        shutil.copy2(a.viewer, viewer)
        pdf = os.path.join(folder, "report.pdf")
        pdf_times = [timed([viewer, "--pdf", pdf], folder) for _ in range(a.runs)]
        size = os.path.getsize(pdf)
        print(summary("--pdf", pdf_times) + ", %.1f MB" % (size / 1e6))
        if not a.no_png:
            pages = os.path.join(folder, "pages")
            png_times = []
            for _ in range(a.runs):
                shutil.rmtree(pages, ignore_errors=True)
                png_times.append(timed([viewer, "--png", pages], folder))
            n = len([f for f in os.listdir(pages) if f.endswith(".png")])
            print(summary("--png", png_times) + ", %d pages" % n)
    finally:
        if not a.keep:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
