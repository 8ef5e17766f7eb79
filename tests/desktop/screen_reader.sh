#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# A screen reader's view from outside: a private session bus with the
# accessibility bus, the program with accessibility on, and pyatspi reading
# it (screen_reader.py).
source "$(dirname "$0")/lib.sh"
read_texts_aloud "$0" "$@"
start_horlo
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$WID"
