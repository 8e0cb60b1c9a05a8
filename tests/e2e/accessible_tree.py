#!/usr/bin/env python3
"""Prints, as JSON, every accessible object the programs on the session's AT-SPI bus show: a list of
[depth, role, name], as a screen reader reads them. Run with a Python that has Debian's python3-pyatspi.

Usage: accessible_tree.py"""

import json

import pyatspi


def walk(node, depth, found):
    found.append([depth, node.getRoleName(), node.name or ""])
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, found)


found = []
walk(pyatspi.Registry.getDesktop(0), 0, found)
print(json.dumps(found))
