#!/usr/bin/env python3
"""Checks what Windows shows of a program: its version record (product, version, description,
publisher, copyright), its icon and its manifest, read from the PE file's resources.

usage: windows_metadata.py VERSION FILE...   (VERSION as the project has it: 1.1.0)
Prints what each file carries, and exits 1 when a file lacks any of it or names another version.
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
REQUIRED_STRINGS = ("ProductName", "ProductVersion", "FileVersion", "FileDescription",
                    "CompanyName", "LegalCopyright")


class NotAProgram(Exception):
    pass


def resources(data):
    """The resources as {type: [(name, language, bytes)]}, read through the resource directory."""
    if data[:2] != b"MZ":
        raise NotAProgram("no MZ header")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise NotAProgram("no PE header")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    directories = optional + {0x10B: 96, 0x20B: 112}[struct.unpack_from("<H", data, optional)[0]]
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    table = optional + optional_size
    spans = [struct.unpack_from("<8xII4xI", data, table + 40 * i) for i in range(sections)]

    def offset(rva):
        for virtual_size, address, raw in spans:
            if address <= rva < address + virtual_size:
                return rva - address + raw
        raise NotAProgram(f"address {rva:#x} lies in no section")

    if resource_rva == 0:
        return {}
    root = offset(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", data, root + directory)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", data, root + directory + 16 + 8 * i)
            if key & 0x80000000:
                length = struct.unpack_from("<H", data, root + (key & 0x7FFFFFFF))[0]
                start = root + (key & 0x7FFFFFFF) + 2
                key = data[start:start + 2 * length].decode("utf-16-le")
            yield key, target

    found = {}
    for kind, names in entries(0):
        for name, languages in entries(names & 0x7FFFFFFF):
            for language, leaf in entries(languages & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, root + leaf)
                found.setdefault(kind, []).append((name, language, data[offset(rva):offset(rva) + size]))
    return found


def version_record(block):
    """The fixed file version ("1.1.0.0") and the strings of a VS_VERSIONINFO block."""
    strings = {}

    def node(start):
        length, value_length, kind = struct.unpack_from("<HHH", block, start)
        end = block.index(b"\0\0", start + 6)
        while (end - start - 6) % 2:
            end = block.index(b"\0\0", end + 1)
        key = block[start + 6:end].decode("utf-16-le")
        value = (end + 2 + 3) & ~3
        size = value_length * 2 if kind == 1 else value_length
        children = (value + size + 3) & ~3
        return key, block[value:value + size], children, start + length

    key, fixed, child, end = node(0)
    if key != "VS_VERSION_INFO" or struct.unpack_from("<I", fixed)[0] != 0xFEEF04BD:
        raise NotAProgram("the version record is malformed")
    ms, ls = struct.unpack_from("<II", fixed, 8)
    fixed_version = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    def walk(start, stop, depth):
        while start < stop:
            key, value, children, next_start = node(start)
            if next_start <= start:
                break
            if depth == 2:
                strings[key] = value.decode("utf-16-le").rstrip("\0")
            elif key == "StringFileInfo" or depth == 1:
                walk(children, next_start, depth + 1)
            start = (next_start + 3) & ~3

    walk(child, end, 0)
    return fixed_version, strings


def problems_of(path, version):
    """What the file lacks, as sentences, after printing what it carries."""
    four_part = version + ".0"
    with open(path, "rb") as file:
        found = resources(file.read())
    problems = []
    if RT_VERSION not in found:
        problems.append("no version record")
    else:
        fixed, strings = version_record(found[RT_VERSION][0][2])
        print(f"  version record: {fixed}")
        for key, value in sorted(strings.items()):
            print(f"    {key}: {value}")
        if fixed != four_part:
            problems.append(f"the version record's fixed version is {fixed}, not {four_part}")
        problems += [f"no {key} in the version record" for key in REQUIRED_STRINGS
                     if not strings.get(key)]
        for key in ("ProductVersion", "FileVersion"):
            if strings.get(key) and strings[key] not in (version, four_part):
                problems.append(f"{key} is {strings[key]}, not {version}")
        if strings.get("ProductName") != "Inscriber":
            problems.append(f"the product is {strings.get('ProductName')!r}, not 'Inscriber'")
        if not strings.get("LegalCopyright", "").startswith("Copyright ©"):
            problems.append("the copyright does not read \"Copyright © ...\"")
    icons = found.get(RT_GROUP_ICON, [])
    if not icons or not found.get(RT_ICON):
        problems.append("no icon")
    else:
        count = struct.unpack_from("<H", icons[0][2], 4)[0]
        sizes = sorted({icons[0][2][6 + 14 * i] or 256 for i in range(count)})
        print(f"  icon: {count} images, {', '.join(map(str, sizes))} px")
    if RT_MANIFEST not in found:
        problems.append("no manifest")
    else:
        manifest = found[RT_MANIFEST][0][2]
        try:
            root = ElementTree.fromstring(manifest)
        except ElementTree.ParseError as error:
            problems.append(f"the manifest is not XML: {error}")
        else:
            identity = root.find("{urn:schemas-microsoft-com:asm.v1}assemblyIdentity")
            levels = [element.get("level") for element in root.iter()
                      if element.tag.endswith("requestedExecutionLevel")]
            print(f"  manifest: {len(manifest)} bytes, assembly "
                  f"{identity.get('name') if identity is not None else None} "
                  f"{identity.get('version') if identity is not None else None}, "
                  f"runs as {levels[0] if levels else 'the invoker (no level named)'}")
            if levels and levels[0] != "asInvoker":
                problems.append(f"the manifest asks for {levels[0]} rights")
    return problems


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    version, paths = arguments[0], arguments[1:]
    failed = False
    for path in paths:
        print(path)
        try:
            problems = problems_of(path, version)
        except (NotAProgram, struct.error, ValueError, KeyError) as error:
            problems = [f"cannot be read as a Windows program: {error}"]
        for problem in problems:
            print(f"  FAULT: {problem}")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
