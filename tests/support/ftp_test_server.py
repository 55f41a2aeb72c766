#!/usr/bin/python3
"""A scripted FTP server (pyftpdlib) for the misbehaviour a real server does
not show on demand, and for the benchmarks.

Listens on 127.0.0.1 on a free port and prints "PORT <n>" once it accepts
connections. Options:
  --root DIR, --user NAME, --password TEXT
  --throttle BYTES   transfer speed limit per second
  --lf-listings      listings with bare LF line ends
  --nodelay          TCP_NODELAY on the server's sockets
  --evil             every listing also names "../../evil", "/etc/x",
                     "sub/../../y" and a directory "../up"
  --disk-full        every file opened for writing fails with ENOSPC
  --drop-after N     an upload's connections are dropped after N bytes
  --store-short N    an upload keeps only its first N bytes, and the server
                     still answers 226
  --refuse-size      SIZE is refused (502)
"""
import argparse
import errno
import logging
import os
import socket
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, DTPHandler
from pyftpdlib.servers import FTPServer

EVIL = ["../../evil", "/etc/x", "sub/../../y"]


class CountingFile:
    """A file open for writing that keeps only the first `keep` bytes, or
    calls `drop` once more than `drop_after` bytes arrived."""

    def __init__(self, real, keep=-1, drop_after=-1, drop=None):
        self.real = real
        self.keep = keep
        self.drop_after = drop_after
        self.drop = drop
        self.count = 0
        self.dropped = False

    def write(self, data):
        start = self.count
        self.count += len(data)
        if self.dropped:
            return len(data)
        if self.drop_after >= 0 and self.count > self.drop_after:
            self.real.write(data[:max(0, self.drop_after - start)])
            self.real.flush()
            self.dropped = True
            self.drop()
            return len(data)
        if self.keep >= 0:
            room = max(0, self.keep - start)
            self.real.write(data[:room])
        else:
            self.real.write(data)
        return len(data)

    def __getattr__(self, name):
        return getattr(self.real, name)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", default="user")
    p.add_argument("--password", default="secret")
    p.add_argument("--throttle", type=int, default=0)
    p.add_argument("--lf-listings", action="store_true")
    p.add_argument("--nodelay", action="store_true")
    p.add_argument("--evil", action="store_true")
    p.add_argument("--disk-full", action="store_true")
    p.add_argument("--drop-after", type=int, default=-1)
    p.add_argument("--store-short", type=int, default=-1)
    p.add_argument("--refuse-size", action="store_true")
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
            if a.evil:
                stamp = time.strftime("%b %d %H:%M")
                for name in EVIL:
                    line = "-rw-r--r--   1 owner    group          5 %s %s\r\n" % (stamp, name)
                    yield line.encode("utf8")
                line = "drwxr-xr-x   2 owner    group       4096 %s %s\r\n" % (stamp, "../up")
                yield line.encode("utf8")

        def open(self, filename, mode):
            writing = "w" in mode or "a" in mode
            if a.disk_full and writing:
                raise OSError(errno.ENOSPC, os.strerror(errno.ENOSPC))
            real = super().open(filename, mode)
            if writing and (a.store_short >= 0 or a.drop_after >= 0):
                handler = self.cmd_channel

                def drop():
                    # The control connection and the data connection go at once.
                    handler.ioloop.call_later(0, handler.close)

                return CountingFile(real, a.store_short, a.drop_after, drop)
            return real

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

        def ftp_SIZE(self, path):
            if a.refuse_size:
                self.respond("502 Command not implemented.")
                return
            return super().ftp_SIZE(path)

    Handler.authorizer = authorizer
    Handler.abstracted_fs = FS
    Handler.dtp_handler = DTP
    Handler.banner = "test server ready"
    Handler.permit_foreign_addresses = False
    logging.basicConfig(level=logging.ERROR)
    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
