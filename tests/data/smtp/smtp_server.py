#!/usr/bin/python3
"""An SMTP server on the loopback for the mail tests.

  smtp_server.py MAP POORT [--rcpt CODE] [--data CODE] [--stil]

Writes into MAP: dialoog.txt (one line per command the server handled), ruw.bin (every byte the
client sent), bericht.bin (the message as delivered, dots undone), bijlage.bin (the attachment
uudecoded) and gereed (once it listens). --rcpt and --data answer RCPT TO and the end of the
message with that code; --stil accepts connections and never says a word.
"""
import argparse
import asyncio
import binascii
import os
import socket
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP

ap = argparse.ArgumentParser()
ap.add_argument("map")
ap.add_argument("poort", type=int)
ap.add_argument("--rcpt", type=int, default=250)
ap.add_argument("--data", type=int, default=250)
ap.add_argument("--stil", action="store_true")
args = ap.parse_args()


def pad(naam):
    return os.path.join(args.map, naam)


def log(regel):
    with open(pad("dialoog.txt"), "a", encoding="utf-8") as f:
        f.write(regel + "\n")


def uudecode(inhoud):
    regels = inhoud.split(b"\r\n")
    uit = bytearray()
    binnen = False
    for regel in regels:
        if not binnen:
            binnen = regel.startswith(b"begin ")
            continue
        if regel in (b"`", b"end"):
            break
        uit += binascii.a2b_uu(regel)
    return bytes(uit) if binnen else None


class Handler:
    async def handle_HELO(self, server, session, envelope, hostname):
        log("HELO " + hostname)
        session.host_name = hostname
        return "250 loopback"

    async def handle_MAIL(self, server, session, envelope, address, options):
        log("MAIL " + address)
        envelope.mail_from = address
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        log("RCPT " + address)
        if args.rcpt != 250:
            return "%d Ontvanger geweigerd" % args.rcpt
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        log("DATA")
        with open(pad("bericht.bin"), "wb") as f:
            f.write(envelope.original_content)
        bijlage = uudecode(envelope.original_content)
        if bijlage is not None:
            with open(pad("bijlage.bin"), "wb") as f:
                f.write(bijlage)
        return "250 Bericht aangenomen" if args.data == 250 else "%d Bericht geweigerd" % args.data

    async def handle_QUIT(self, server, session, envelope):
        log("QUIT")
        return "221 Tot ziens"


class OpnemendSMTP(SMTP):
    def data_received(self, data):
        with open(pad("ruw.bin"), "ab") as f:
            f.write(data)
        super().data_received(data)


class OpnemendeController(Controller):
    def factory(self):
        return OpnemendSMTP(self.handler, **self.SMTP_kwargs)


def gereed():
    with open(pad("gereed"), "w") as f:
        f.write("ja\n")


if args.stil:
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", args.poort))
    server.listen(5)
    gereed()
    verbindingen = []
    while True:
        verbinding, _ = server.accept()
        log("VERBINDING")
        verbindingen.append(verbinding)
else:
    controller = OpnemendeController(Handler(), hostname="127.0.0.1", port=args.poort)
    controller.start()
    gereed()
    while True:
        time.sleep(3600)
