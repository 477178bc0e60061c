"""The player's side of a game against the computer, shared by the desktop's and the page's
Orca runs: which cell to take next, to win or to lose, from the board as the tree names it."""

import re

CELLS = ["A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"]
LINES = [("A1", "A2", "A3"), ("B1", "B2", "B3"), ("C1", "C2", "C3"),
         ("A1", "B1", "C1"), ("A2", "B2", "C2"), ("A3", "B3", "C3"),
         ("A1", "B2", "C3"), ("A3", "B2", "C1")]
# The game's keys for the cells: the keypad's layout on the top row's digits.
DIGITS = {"A1": "7", "A2": "8", "A3": "9", "B1": "4", "B2": "5", "B3": "6",
          "C1": "1", "C2": "2", "C3": "3"}
CELL_NAME = re.compile(r"^([ABC][123]), (.+)$")


def board_from_names(names):
    """{cell: piece or None} from the cells' accessible names ("B2, Crosses", "A1, empty")."""
    board = {}
    for name in names:
        match = CELL_NAME.match(name or "")
        if match:
            board[match.group(1)] = None if match.group(2) == "empty" else match.group(2)
    return board if len(board) == 9 else None


def _completing(board, owner_is, cell):
    """Whether taking `cell` gives the side whose pieces satisfy owner_is a full line."""
    for line in LINES:
        if cell in line and all(owner_is(board[c]) for c in line if c != cell):
            return True
    return False


def choose(board, mine, aim):
    """The next cell for the player holding piece `mine`: aim "win" plays well (take a line,
    block one, fork, centre, corners), aim "lose" never blocks and never completes its own."""
    empty = [c for c in CELLS if board[c] is None]
    is_mine = lambda p: p == mine  # noqa: E731
    is_theirs = lambda p: p is not None and p != mine  # noqa: E731
    if aim == "lose":
        harmless = [c for c in empty if not _completing(board, is_mine, c)
                    and not _completing(board, is_theirs, c)]
        not_winning = [c for c in empty if not _completing(board, is_mine, c)]
        return (harmless or not_winning or empty)[0]
    for probe in (is_mine, is_theirs):
        for cell in empty:
            if _completing(board, probe, cell):
                return cell

    def threats(cell):
        after = dict(board, **{cell: mine})
        return sum(1 for line in LINES if cell in line
                   and sum(1 for c in line if after[c] == mine) == 2
                   and all(after[c] in (None, mine) for c in line))
    forks = [c for c in empty if threats(c) >= 2]
    if forks:
        return forks[0]
    for cell in ["B2", "A1", "C3", "A3", "C1", "A2", "B1", "B3", "C2"]:
        if cell in empty:
            return cell
    raise AssertionError("no empty cell on %r" % board)


def winner(board):
    for line in LINES:
        pieces = {board[c] for c in line}
        if len(pieces) == 1 and None not in pieces:
            return pieces.pop()
    return None
