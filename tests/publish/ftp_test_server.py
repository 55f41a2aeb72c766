#!/usr/bin/python3
"""A local FTP server for the publishing tests and benchmarks.

Listens on 127.0.0.1 on a free port and prints "PORT <n>" once it accepts
connections. Options: --root DIR, --user NAME, --password TEXT,
--throttle BYTES (upload speed limit per second), --lf-listings (listings
with bare LF line ends), --nodelay (TCP_NODELAY on the server's sockets).
"""
import argparse
import socket
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, DTPHandler
from pyftpdlib.servers import FTPServer


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", default="user")
    p.add_argument("--password", default="secret")
    p.add_argument("--throttle", type=int, default=0)
    p.add_argument("--lf-listings", action="store_true")
    p.add_argument("--nodelay", action="store_true")
    a = p.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(a.user, a.password, a.root, perm="elradfmwMT")

    class FS(AbstractedFS):
        def format_list(self, basedir, listing, ignore_err=True):
            for line in super().format_list(basedir, listing, ignore_err):
                if a.lf_listings:
                    line = line.replace(b"\r\n", b"\n") if isinstance(line, bytes) \
                        else line.replace("\r\n", "\n")
                yield line

    if a.throttle:
        class DTP(ThrottledDTPHandler):
            read_limit = a.throttle
            write_limit = a.throttle
    else:
        class DTP(DTPHandler):
            pass

    if a.nodelay:
        class NoDelayDTP(DTP):
            def __init__(self, sock, cmd_channel):
                sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                super().__init__(sock, cmd_channel)
        DTP = NoDelayDTP

    class Handler(FTPHandler):
        def handle(self):
            if a.nodelay:
                self.socket.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            super().handle()

    Handler.authorizer = authorizer
    Handler.abstracted_fs = FS
    Handler.dtp_handler = DTP
    Handler.banner = "test server ready"
    Handler.permit_foreign_addresses = False
    import logging
    logging.basicConfig(level=logging.ERROR)
    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
