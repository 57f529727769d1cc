# ptyrun.py OUT ERR TEXT PROGRAM ARGUMENTS... : runs the program with a terminal on standard input, its
# standard output and error into the files OUT and ERR. Once ERR holds a line, TEXT and an end of file (Ctrl+D)
# are typed on the terminal. Ends with the program's exit status.
import os
import pty
import subprocess
import sys
import time

out_path, errors_path, text, *command = sys.argv[1:]
master, slave = pty.openpty()
with open(out_path, "wb") as out, open(errors_path, "wb") as errors:
    program = subprocess.Popen(command, stdin=slave, stdout=out, stderr=errors)
os.close(slave)
# Waits for what the program says before reading; its own time limit ends a program that says nothing.
while program.poll() is None:
    with open(errors_path, "rb") as errors:
        if b"\n" in errors.read():
            break
    time.sleep(0.05)
if program.poll() is None:
    os.write(master, text.encode() + b"\n\x04")
sys.exit(program.wait())
