"""An independent reference for the number rules, in exact rational arithmetic.

Every rounding is spelled out on Python fractions: to the extended format (64-bit
significand, x87 exponent range with subnormals) and to double. Nothing is shared
with the C++ code but the rules themselves, so a slip in either shows as a
mismatch in check_against_reference.py.
"""

import re
from fractions import Fraction

INF = "inf"  # a rounding that left the range


def floor_log2(a: Fraction) -> int:
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    return e


def nearest_even_integer(q: Fraction) -> int:
    m, r = divmod(q.numerator, q.denominator)
    if 2 * r > q.denominator or (2 * r == q.denominator and m % 2 == 1):
        m += 1
    return m


def round_binary(q, bits: int, min_normal_exponent: int, overflow_exponent: int):
    if q == INF:
        return INF
    if q == 0:
        return q
    a = abs(q)
    quantum = max(floor_log2(a), min_normal_exponent) - (bits - 1)
    result = Fraction(nearest_even_integer(a / Fraction(2) ** quantum)) * Fraction(2) ** quantum
    if result >= Fraction(2) ** overflow_exponent:
        return INF
    return result if q > 0 else -result


def ext(q):
    return round_binary(q, 64, -16382, 16384)


def to_double(q):
    return round_binary(q, 53, -1022, 1024)


def power_of_ten(k: int) -> Fraction:
    return ext(Fraction(10) ** k)


def scale(x, n: int):
    m = abs(n)
    for factor in (m % 32, 32 * ((m // 32) % 16), 512 * (m // 512)):
        if factor == 0 or x == INF:
            continue
        x = ext(x * power_of_ten(factor)) if n > 0 else ext(x / power_of_ten(factor))
    return x


NUMBER = re.compile(r"([+-]?)([0-9]+\.?[0-9]*|\.[0-9]*)(?:[eE]([+-]?)([0-9]*))?")


def parse(text: str):
    """Returns a Fraction (with a sign flag for -0) or None when refused."""
    match = NUMBER.fullmatch(text)
    if not match:
        return None
    sign, mantissa, exponent_sign, exponent_digits = match.groups()
    written = int(exponent_digits) if exponent_digits else 0
    if written > 4999:
        return None
    if exponent_sign == "-":
        written = -written
    integer_part, _, fraction_part = mantissa.partition(".")
    acc = Fraction(0)
    for c in integer_part + fraction_part:
        acc = ext(acc * 10)
        acc = ext(acc + int(c)) if acc != INF else INF
        if acc == INF:
            return None
    n = written - len(fraction_part)
    value = Fraction(0) if n <= -5120 else scale(acc, n)
    if value == INF:
        return None
    value = to_double(value)
    if value == INF:
        return None
    return (sign == "-", value)


def eighteen_digits(a: Fraction):
    e2 = floor_log2(a)
    exponent = (e2 * 19728) // 65536 + 1
    x = Fraction(nearest_even_integer(scale(a, 18 - exponent)))
    if x >= 10 ** 18:
        x = ext(x / 10)
        exponent += 1
    return "%018d" % nearest_even_integer(x), exponent


def format(pattern: str, negative: bool, a: Fraction) -> str:
    """a is the magnitude of a finite double."""
    if a == 0:
        return ""
    decimals = pattern.split(".", 1)[1].count("#")
    digits, exponent = eighteen_digits(a)
    sign = "-" if negative else ""
    if exponent > 18:
        kept = int(digits[:15]) + (1 if digits[15] >= "5" else 0)
        if kept == 10 ** 15:
            kept, exponent = 10 ** 14, exponent + 1
        shown = str(kept).rstrip("0")
        return sign + shown[0] + ("." + shown[1:] if len(shown) > 1 else "") + "E" + str(exponent - 1)
    k = exponent + decimals
    if k < 0:
        return ""
    if k < 18:
        prefix = int(digits[:k]) if k > 0 else 0
        if digits[k] >= "5":
            prefix += 1
            if len(str(prefix)) > k:  # the carry ran out of the first digit
                digits, exponent = "1", exponent + 1
            else:
                digits = str(prefix).rjust(k, "0")
        else:
            digits = digits[:k]
    digits = digits.rstrip("0")
    if not digits:
        return "." + "0" * decimals
    if exponent >= 1:
        integer = digits[:exponent].ljust(exponent, "0")
        rest = digits[exponent:]
        return sign + integer + ("." + rest if rest else "")
    return sign + "." + "0" * -exponent + digits


def percentages(number: Fraction, percent: Fraction):
    res = to_double(ext(ext(number * percent) / 100))
    if res == INF:
        return None
    less = to_double(ext(number - res))
    plus = to_double(ext(number + res))
    if less == INF or plus == INF:
        return None
    return res, less, plus
