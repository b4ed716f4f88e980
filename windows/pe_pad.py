# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Gives Windows executables the form Authenticode signing leaves once its signature is
removed: the file padded with zeros to a multiple of 8 bytes, and its PE checksum set.
Signed or not, the same bytes then underlie it, and `osslsigncode remove-signature` on a
signed file gives back exactly the file as built.

usage: pe_pad.py FILE.exe...
"""

import array
import struct
import sys


def checksum(data, field):
    """The PE checksum (as Windows' CheckSumMappedFile computes it) of data, whose own
    checksum field starts at offset field."""
    words = array.array('H', data[:len(data) & ~1])
    total = sum(words) - words[field // 2] - words[field // 2 + 1]
    if len(data) & 1:
        total += data[-1]
    while total >> 16:
        total = (total & 0xffff) + (total >> 16)
    return total + len(data)


def pad(path):
    with open(path, 'rb') as f:
        data = bytearray(f.read())
    data += bytes(-len(data) % 8)
    field = struct.unpack_from('<I', data, 0x3c)[0] + 24 + 64
    struct.pack_into('<I', data, field, checksum(data, field))
    with open(path, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    for name in sys.argv[1:]:
        pad(name)
