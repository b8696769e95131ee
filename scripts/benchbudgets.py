"""Reads Google Benchmark JSON files and checks the budgets on their medians.

The figures are the benchmark thread's processor time: on a quiet machine it equals the wall
time, and on a shared one it leaves out the time other programs take the processor."""
import json
import sys

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

medians = {}
counters = {}
# The real (or the benchmark's own manual) time and every counter of the benchmarks of the real
# window, by the name before its first "/".
window = {}
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        for run in json.load(f)["benchmarks"]:
            if run.get("aggregate_name") != "median":
                continue
            name = run["run_name"]
            if name.startswith(("BM_ChangedDimension", "BM_Animation")):
                figures = {k: v for k, v in run.items() if isinstance(v, float)}
                figures["time"] = run["real_time"] * UNIT[run["time_unit"]]
                window[name.split("/")[0]] = figures
                continue
            medians[name] = run["cpu_time"] * UNIT[run["time_unit"]]
            if "bytes" in run:
                counters[name] = run["bytes"]

print(f"{'benchmark (median)':<40} {'cpu time':>12}")
for name, seconds in medians.items():
    print(f"{name:<40} {seconds * 1e6:>10.3f} us")
print()

missed = 0


def budget(label, value, limit, text):
    global missed
    ok = value <= limit
    missed += not ok
    print(f"{'met   ' if ok else 'MISSED'} {label}: {text}")


for size in ("665/654", "1920/1080", "3840/2160"):
    step = medians[f"BM_WindowStep/{size}"]
    fill = medians[f"BM_PictureFill/{size}"]
    copy = medians[f"BM_PictureCopy/{size}"]
    floor = 2.5 * fill + copy
    label = f"window step {size.replace('/', ' x ')}"
    if size == "665/654":
        budget(label, step, floor,
               f"{step * 1e6:.1f} us <= 2.5 x fill + copy = {floor * 1e6:.1f} us "
               f"({step / (fill + copy):.2f} x fill + copy)")
    else:
        print(f"       {label}: {step * 1e6:.1f} us "
              f"({step / (fill + copy):.2f} x fill + copy; "
              f"{step / medians['BM_WindowStep/665/654']:.1f} x the 665 x 654 step)")

solve = medians["BM_SolveRichagDefault"]
budget("SolveRichag", solve, 2e-6, f"{solve * 1e9:.0f} ns <= 2000 ns")
read = medians["BM_ReadRichagParams"]
budget("ReadRichagParams", read, 5e-6, f"{read * 1e9:.0f} ns <= 5000 ns")
bmp = medians["BM_EncodeBmpDefault"]
copy = medians["BM_CopyBmpBytes"]
budget("BMP encoding", bmp, 3 * copy,
       f"{bmp * 1e6:.1f} us <= 3 x copy = {3 * copy * 1e6:.1f} us ({bmp / copy:.2f} x)")
turn = medians["BM_AnalyseTurnTenthDegree"]
budget("turn at 0.1 degrees", turn, 2e-3, f"{turn * 1e3:.3f} ms <= 2 ms")
kinematics = medians["BM_KinematicsTurnTenthDegree"]
budget("every link's kinematics, turn at 0.1 degrees", kinematics, 2e-3,
       f"{kinematics * 1e3:.3f} ms <= 2 ms")
table = medians["BM_KinematicsTableTenthDegree"]
budget("every link's kinematics written as CSV", table, 12 * kinematics,
       f"{table * 1e3:.2f} ms <= 12 x the computation = {12 * kinematics * 1e3:.2f} ms "
       f"({table / kinematics:.1f} x)")
forces = medians["BM_ForcesTurnTenthDegree"]
budget("forces of a turn at 0.1 degrees", forces, 5e-3, f"{forces * 1e3:.3f} ms <= 5 ms")
dynamics = medians["BM_DynamicsSummary"]
budget("dynamics of a turn with the flywheel", dynamics, 20e-3, f"{dynamics * 1e3:.3f} ms <= 20 ms")
gif = medians["BM_TurnGif60"]
size = counters.get("BM_TurnGif60", float("inf"))
budget("60-frame GIF time", gif, 1.0, f"{gif:.3f} s <= 1 s")
budget("60-frame GIF size", size, 1e6, f"{size / 1e3:.0f} kB <= 1000 kB")
plan = medians["BM_PlanImage"]
budget("plan 1000 x 750", plan, 50e-3, f"{plan * 1e3:.2f} ms <= 50 ms")
sheet = medians["BM_MotionPlansImage"]
budget("plans of velocities and accelerations", sheet, 20e-3, f"{sheet * 1e3:.2f} ms <= 20 ms")
variants = medians["BM_Variants30WithKey"]
budget("30 variants with answer key", variants, 2.0, f"{variants:.3f} s <= 2 s")
synthesis = medians["BM_SynthesizeDefault"]
budget("synthesis from K and H", synthesis, 50e-3, f"{synthesis * 1e3:.2f} ms <= 50 ms")
table = medians["BM_Table10000"]
budget("the table tool's rows", -10000 / table, -100e3,
       f"{10000 / table:,.0f} rows a second >= 100,000 (frames off, CSV)")

change = window["BM_ChangedDimensionAllWindows"]
budget("a changed dimension in every open window", change["time"], 100e-3,
       f"{change['time'] * 1e3:.1f} ms <= 100 ms after the step")
budget("the longest the program does not answer meanwhile", change["longest_event_ms"], 50,
       f"{change['longest_event_ms']:.1f} ms <= 50 ms")
alone = window["BM_AnimationMainWindowAlone"]
every = window["BM_AnimationAllWindows"]
budget("a step with every window open", every["time"], 2 * alone["time"],
       f"{every['time'] * 1e6:.0f} us <= 2 x {alone['time'] * 1e6:.0f} us alone "
       f"({every['time'] / alone['time']:.2f} x)")
budget("a core at a 1 ms interval with every window open", every["core_share"], 0.5,
       f"{every['core_share'] * 100:.0f} % < 50 % (alone {alone['core_share'] * 100:.0f} %)")
budget("steps a second with every window open", -every["steps_per_s"], -0.9 * alone["steps_per_s"],
       f"{every['steps_per_s']:.0f} >= 0.9 x {alone['steps_per_s']:.0f} alone "
       f"({every['steps_per_s'] / alone['steps_per_s']:.2f} x)")
sys.exit(1 if missed else 0)
