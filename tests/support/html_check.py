#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that an HTML file's elements nest properly: html_check.py PAGE.htm

Every opened element (void elements aside) must be closed in order, no element may be closed
that is not open, and no text may hide an unescaped tag such as <script>. Prints the first
problem and exits 1, else exits 0.
"""
import sys
from html.parser import HTMLParser

VOID = {"meta", "br", "img", "hr", "input", "link"}


class Checker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.problem = None

    def fail(self, text):
        if self.problem is None:
            self.problem = "line %d: %s" % (self.getpos()[0], text)

    def handle_starttag(self, tag, attrs):
        if tag == "script":
            self.fail("a script element")
        if tag not in VOID:
            self.stack.append(tag)

    def handle_endtag(self, tag):
        if not self.stack or self.stack[-1] != tag:
            self.fail("</%s> closes %s" % (tag, self.stack[-1] if self.stack else "nothing"))
        else:
            self.stack.pop()


def main():
    with open(sys.argv[1], encoding="latin-1") as f:
        checker = Checker()
        checker.feed(f.read())
        checker.close()
    if checker.problem is None and checker.stack:
        checker.problem = "unclosed: %s" % " ".join(checker.stack)
    if checker.problem:
        print(checker.problem)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
