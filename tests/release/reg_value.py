#!/usr/bin/env python3
"""Prints one value of the first key in a registry export (REGEDIT4 or version 5, as `reg export`
writes it): a string or an expandable string as its text, a DWORD in decimal; nothing when the
key has no such value. Unlike `reg query`, whose output loses letters outside the console's code
page, this keeps Cyrillic text whole.

usage: reg_value.py FILE.reg NAME
"""
import re
import sys


def first_key_values(text):
    """The first key's values as {name: (kind, raw data)}, continued lines joined."""
    text = re.sub(r"\\\r?\n\s*", "", text)
    values, seen_key = {}, False
    for line in text.splitlines():
        if line.startswith("["):
            if seen_key:
                break
            seen_key = True
        match = re.match(r'^"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|([a-z0-9()]+):(.*))$', line)
        if seen_key and match:
            name = re.sub(r"\\(.)", r"\1", match.group(1))
            if match.group(2) is not None:
                values[name] = ("string", re.sub(r"\\(.)", r"\1", match.group(2)))
            else:
                values[name] = (match.group(3), match.group(4))
    return values


def shown(kind, data):
    if kind == "string":
        return data
    if kind == "dword":
        return str(int(data, 16))
    if kind in ("hex(2)", "hex(1)"):
        return bytes.fromhex(data.replace(",", "")).decode("utf-16-le").rstrip("\0")
    return data


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    raw = open(arguments[0], "rb").read()
    text = raw.decode("utf-16") if raw[:2] in (b"\xff\xfe", b"\xfe\xff") else raw.decode("utf-8")
    value = first_key_values(text).get(arguments[1])
    if value is not None:
        print(shown(*value))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
