#!/usr/bin/python3
"""A local FTP server for the Site Assistant tests.

Listens on 127.0.0.1 on a free port and prints "PORT <n>" once it accepts
connections. Options: --root DIR, --user, --password, --throttle BYTES
(transfer speed limit per second), --evil (every listing also names
"../../evil", "/etc/x" and "sub/../../y", which the server itself would serve
from its root), --disk-full (every file opened for writing fails with ENOSPC).
"""
import argparse
import errno
import logging
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, DTPHandler
from pyftpdlib.servers import FTPServer

EVIL = ["../../evil", "/etc/x", "sub/../../y"]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", default="user")
    p.add_argument("--password", default="secret")
    p.add_argument("--throttle", type=int, default=0)
    p.add_argument("--evil", action="store_true")
    p.add_argument("--disk-full", action="store_true")
    a = p.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(a.user, a.password, a.root, perm="elradfmwMT")

    class FS(AbstractedFS):
        def format_list(self, basedir, listing, ignore_err=True):
            for line in super().format_list(basedir, listing, ignore_err):
                yield line
            if a.evil:
                stamp = time.strftime("%b %d %H:%M")
                for name in EVIL:
                    line = "-rw-r--r--   1 owner    group          5 %s %s\r\n" % (stamp, name)
                    yield line.encode("utf8")
                line = "drwxr-xr-x   2 owner    group       4096 %s %s\r\n" % (stamp, "../up")
                yield line.encode("utf8")

        def open(self, filename, mode):
            if a.disk_full and ("w" in mode or "a" in mode):
                raise OSError(errno.ENOSPC, os.strerror(errno.ENOSPC))
            return super().open(filename, mode)

    if a.throttle:
        class DTP(ThrottledDTPHandler):
            read_limit = a.throttle
            write_limit = a.throttle
    else:
        class DTP(DTPHandler):
            pass

    class Handler(FTPHandler):
        pass

    Handler.authorizer = authorizer
    Handler.abstracted_fs = FS
    Handler.dtp_handler = DTP
    Handler.banner = "site test server ready"
    Handler.permit_foreign_addresses = False
    logging.basicConfig(level=logging.ERROR)
    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
