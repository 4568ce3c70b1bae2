#!/usr/bin/env python3
"""Compares the core's parse, format and percentages with reference.py.

Usage: check_against_reference.py [--cases N] [--seed S] [--] [EMULATOR...] DRIVER
A cross-compiled driver runs under the emulator given before it (qemu-user),
while this script and the reference run on the build machine.
The cases are concentrated where the rules are hard: rounding ties in the
shown decimals, 19 and more significant digits, exponents across the whole
double range and the 4999 limit, the edges of the double range.
"""

import argparse
import random
import struct
import subprocess
import sys
from fractions import Fraction

import reference

PATTERNS = ["#.#", "#.##", "#.###", "#.####", "#.#####", "#.######"]


def double_from_bits(bits: int) -> float:
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


def bits_from_double(value: float) -> int:
    return struct.unpack("<Q", struct.pack("<d", value))[0]


def random_double(rng: random.Random) -> float:
    kind = rng.randrange(6)
    if kind == 0:  # any finite bit pattern
        while True:
            value = double_from_bits(rng.getrandbits(64))
            if value == value and abs(value) != float("inf"):
                return value
    if kind == 1:  # short decimals, where ties in the shown digits live
        value = rng.randrange(10 ** rng.randrange(1, 10)) / 10 ** rng.randrange(0, 9)
    elif kind == 2:  # halves at every position
        value = (rng.randrange(10 ** 6) * 10 + 5) / 10 ** rng.randrange(1, 9)
    elif kind == 3:  # near powers of ten, where the 18-digit estimate is hard
        value = 10.0 ** rng.randrange(-320, 308)
    elif kind == 4:  # edges of the double range
        value = rng.choice([1.7976931348623157e308, 2.2250738585072014e-308, 5e-324, 1e18, 1e-7])
    else:
        value = rng.uniform(-1e6, 1e6)
    bits = bits_from_double(value) + rng.randrange(-3, 4)
    value = double_from_bits(bits % 2 ** 64)
    if value != value or abs(value) == float("inf"):
        value = 1.0
    return -value if rng.random() < 0.5 else value


def random_text(rng: random.Random) -> str:
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randrange(0, 26)))
    point = rng.randrange(len(digits) + 1)
    text = digits[:point] + ("." if rng.random() < 0.7 else "") + digits[point:]
    if rng.random() < 0.5:
        exponent = rng.choice([rng.randrange(-400, 400), rng.randrange(4990, 5010), rng.randrange(-5010, -4990)])
        text += rng.choice("eE") + ("+" if exponent >= 0 and rng.random() < 0.3 else "") + str(exponent)
    if rng.random() < 0.3:
        text = rng.choice("+-") + text
    if rng.random() < 0.05:  # an invalid character somewhere
        at = rng.randrange(len(text) + 1)
        text = text[:at] + rng.choice(" ,x$e.+-") + text[at:]
    return text


def expected_parse(text: str) -> str:
    result = reference.parse(text)
    if result is None:
        return "refused"
    negative, value = result
    as_float = float(value)
    return "%016x" % bits_from_double(-as_float if negative else as_float) if value != 0 else (
        "8000000000000000" if negative else "0000000000000000")


def expected_format(pattern: str, value: float) -> str:
    return "[" + reference.format(pattern, value < 0 or str(value).startswith("-"), abs(Fraction(value))) + "]"


def zero_sign_free(answer: str) -> str:
    return " ".join("0000000000000000" if word == "8000000000000000" else word for word in answer.split())


def expected_percentages(number: float, percent: float) -> str:
    result = reference.percentages(Fraction(number), Fraction(percent))
    if result is None:
        return "overflow"
    return " ".join("%016x" % bits_from_double(float(v)) for v in result)


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("driver", nargs="+", help="the driver, after its emulator when cross-compiled")
    parser.add_argument("--cases", type=int, default=6000)
    parser.add_argument("--seed", type=int, default=20120530)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    questions, expectations = [], []
    for _ in range(args.cases):
        text = random_text(rng)
        questions.append("parse " + text)
        expectations.append(expected_parse(text))
        value = random_double(rng)
        pattern = rng.choice(PATTERNS)
        questions.append("format %s %016x" % (pattern, bits_from_double(value)))
        expectations.append(expected_format(pattern, value))
        number, percent = random_double(rng), rng.choice([random_double(rng), rng.randrange(-200, 201) / 2])
        questions.append("percentages %016x %016x" % (bits_from_double(number), bits_from_double(percent)))
        expectations.append(expected_percentages(number, percent))

    answers = subprocess.run(args.driver, input="\n".join(questions) + "\n", capture_output=True,
                             text=True, check=True).stdout.split("\n")
    mismatches = 0
    for question, expected, answer in zip(questions, expectations, answers):
        if question.startswith("percentages"):
            expected, answer = zero_sign_free(expected), zero_sign_free(answer)
        if expected != answer:
            mismatches += 1
            if mismatches <= 20:
                print("MISMATCH %s: core %s, reference %s" % (question, answer, expected))
    print("%d cases, %d mismatches (seed %d)" % (len(questions), mismatches, args.seed))
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
