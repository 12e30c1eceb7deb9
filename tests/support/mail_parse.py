#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Splits a received mail into files the mail tests compare: mail_parse.py MESSAGE.eml OUTDIR

OUTDIR/subject, OUTDIR/to and OUTDIR/bcc hold the header values ("bcc" only when the header is
there), OUTDIR/headers every header name, one a line, OUTDIR/body the decoded text part's bytes,
OUTDIR/attachment-name and OUTDIR/attachment-data the attachment, when there is one.
"""
import binascii
import email
import os
import sys


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("latin-1"))


def main():
    with open(sys.argv[1], "rb") as f:
        message = email.message_from_bytes(f.read())  # a file object would turn CR LF into LF
    out = sys.argv[2]
    os.makedirs(out, exist_ok=True)
    write(out, "subject", message.get("Subject", ""))
    write(out, "to", message.get("To", ""))
    if "Bcc" in message:
        write(out, "bcc", message["Bcc"])
    write(out, "headers", "\n".join(message.keys()) + "\n")
    for part in message.walk():
        if part.is_multipart():
            continue
        if part.get_filename():
            write(out, "attachment-name", part.get_filename())
            write(out, "attachment-data", part.get_payload(decode=True))
        elif part.get("Content-Transfer-Encoding", "").lower() == "quoted-printable":
            # Hard line breaks stand for CR LF; Python's own decoder would turn them into LF.
            raw = part.get_payload(decode=False).encode("latin-1")
            write(out, "body", binascii.a2b_qp(raw))
        else:
            write(out, "body", part.get_payload(decode=True))


if __name__ == "__main__":
    main()
