#!/usr/bin/env python3
"""Prints the medians of project_bench and the two ratios the targets are stated in.

Usage: project_bench --benchmark_repetitions=10 --benchmark_out=out.json; ratios.py out.json
"""
import json
import sys

with open(sys.argv[1]) as f:
    data = json.load(f)
medians = {b["run_name"]: b["real_time"] for b in data["benchmarks"]
           if b.get("aggregate_name") == "median"}
cpu = {b["run_name"]: b["cpu_time"] for b in data["benchmarks"]
       if b.get("aggregate_name") == "median"}
unit = data["benchmarks"][0]["time_unit"]
print("document bytes:", data["context"].get("document_bytes"))
for name, value in medians.items():
    print(f"{name:24s} median {value:9.2f} {unit} real, {cpu[name]:9.2f} {unit} cpu")
for label, times in (("real", medians), ("cpu", cpu)):
    print("%s: parseProject from bytes / plain parse: %.2f" %
          (label, times["parseProjectFromBytes"] / times["plainJsonParse"]))
    print("%s: serializeProject / plain dump:         %.2f" %
          (label, times["serializeProjectText"] / times["plainJsonDump"]))
