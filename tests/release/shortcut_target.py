#!/usr/bin/env python3
"""Prints where a Windows shortcut (.lnk) leads: its target's path on the first line and its
working folder on the second (empty when it names none), read from the shell link's own fields.

usage: shortcut_target.py FILE.lnk
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 1, 2, 4, 8, 16
IS_UNICODE = 0x80
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")


def c_string(data, start, wide):
    if wide:
        end = start
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[start:end].decode("utf-16-le")
    return data[start:data.index(b"\0", start)].decode("cp1252")


def shortcut(data):
    """The target's path and the working folder of a shell link."""
    if len(data) < 0x4C or struct.unpack_from("<I", data)[0] != 0x4C or data[4:20] != LINK_CLSID:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, header, _, _, local, _, suffix = struct.unpack_from("<7I", data, at)
        if header >= 0x24:
            local_wide, suffix_wide = struct.unpack_from("<II", data, at + 28)
            target = c_string(data, at + local_wide, True) + c_string(data, at + suffix_wide, True)
        elif local:
            target = c_string(data, at + local, False) + c_string(data, at + suffix, False)
        at += size
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at + 2:at + 2 + count * width]
            strings[flag] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
            at += 2 + count * width
    if not target:
        raise ValueError("the link names no local target")
    return target, strings.get(HAS_WORKING_DIR, "")


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        with open(arguments[0], "rb") as file:
            target, working = shortcut(file.read())
    except (OSError, ValueError, struct.error) as error:
        print(f"{arguments[0]}: {error}", file=sys.stderr)
        return 1
    print(target)
    print(working)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
