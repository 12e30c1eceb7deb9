#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Loopback SMTP server for the mail tests: stores every message it accepts in a folder.

Usage: smtp_server.py FOLDER
Listens on 127.0.0.1 on a free port and writes that port to FOLDER/port once it accepts
connections. Each accepted message becomes FOLDER/msg-N.eml (the data as received) and
FOLDER/msg-N.rcpt (the envelope recipients, one per line). Recipients whose local part
starts with "refuse" are answered 550. Runs until SIGTERM or SIGINT.
"""
import os
import signal
import socket
import sys
import threading

from aiosmtpd.controller import Controller


class Store:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0
        self.lock = threading.Lock()

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.split("@", 1)[0].lower().startswith("refuse"):
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            self.count += 1
            base = os.path.join(self.folder, "msg-%d" % self.count)
        with open(base + ".rcpt.tmp", "w") as f:
            f.write("\n".join(envelope.rcpt_tos) + "\n")
        with open(base + ".eml.tmp", "wb") as f:
            f.write(envelope.original_content)
        # The message file appears last and whole, so a reader never sees half of it.
        os.rename(base + ".rcpt.tmp", base + ".rcpt")
        os.rename(base + ".eml.tmp", base + ".eml")
        return "250 Message accepted"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    folder = sys.argv[1]
    controller = Controller(Store(folder), hostname="127.0.0.1", port=free_port())
    controller.start()
    with open(os.path.join(folder, "port.tmp"), "w") as f:
        f.write(str(controller.port))
    os.rename(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    while not stop.wait(0.2):
        pass
    controller.stop()


if __name__ == "__main__":
    main()
