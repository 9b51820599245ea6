#!/usr/bin/env python3
"""Prints where a Windows shortcut (.lnk) leads: its target's path on the first line and its
working folder on the second (empty when it names none), read from the shell link's own fields:
the target from its item list's long names, or else from its link information.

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


def id_list_path(items):
    """The path the shell's item list spells, with each folder's and file's long name (held in
    UTF-16 at the end of its item, before the item's closing offset), or "" when it spells none."""
    parts, at = [], 0
    while at + 2 <= len(items):
        size = struct.unpack_from("<H", items, at)[0]
        if size == 0:
            break
        item = items[at + 2:at + size]
        kind = item[0] & 0x70 if item else 0
        if kind == 0x20:
            parts.append(item[1:item.index(b"\0", 1)].decode("cp1252").rstrip("\\"))
        elif kind == 0x30 and len(item) > 16:
            end = len(item) - 4  # the long name's closing NUL, before the two-byte offset
            start = end
            while start >= 2 and item[start - 2:start] != b"\0\0":
                start -= 2
            parts.append(item[start:end].decode("utf-16-le"))
        at += size
    return "\\".join(parts) if len(parts) > 1 else ""


def shortcut(data):
    """The target's path and the working folder of a shell link."""
    if len(data) < 0x4C or struct.unpack_from("<I", data)[0] != 0x4C or data[4:20] != LINK_CLSID:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    target = ""
    if flags & HAS_ID_LIST:
        size = struct.unpack_from("<H", data, at)[0]
        target = id_list_path(data[at + 2:at + 2 + size])
        at += 2 + size
    from_id_list = target
    if flags & HAS_LINK_INFO:
        size, header, _, _, local, _, suffix = struct.unpack_from("<7I", data, at)
        # The item list's long names beat a path in the system's code page, which may have lost
        # letters to "?".
        if header >= 0x24:
            local_wide, suffix_wide = struct.unpack_from("<II", data, at + 28)
            target = c_string(data, at + local_wide, True) + c_string(data, at + suffix_wide, True)
        elif local and not from_id_list:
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
