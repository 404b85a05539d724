"""The game folder's record of what each published piece was made from, so that only what changed is redone."""

from __future__ import annotations

import hashlib
import json
import os
import pathlib

NAME = ".published.json"


def digest(*parts: str | bytes) -> str:
    hasher = hashlib.sha256()
    for part in parts:
        data = part.encode() if isinstance(part, str) else part
        hasher.update(len(data).to_bytes(8, "little"))
        hasher.update(data)
    return hasher.hexdigest()


def write_atomically(path: pathlib.Path, data: bytes) -> None:
    """A reader sees the old file or the new one, never half of one."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".part")
    temporary.write_bytes(data)
    os.replace(temporary, path)


class Ledger:
    def __init__(self, folder: pathlib.Path, path: pathlib.Path | None = None):
        self.folder = folder
        self.path = path or folder / NAME
        try:
            self.old: dict[str, dict] = json.loads(self.path.read_text())
        except (OSError, ValueError):
            self.old = {}  # a missing or damaged record only means that everything is made again
        self.new: dict[str, dict] = {}

    def current(self, key: str, made_from: str, outputs: list[str]) -> bool:
        """Whether the piece is already published from these inputs."""
        known = self.old.get(key)
        return (
            known is not None
            and known.get("digest") == made_from
            and known.get("outputs") == outputs
            and all((self.folder / output).is_file() for output in outputs)
        )

    def record(self, key: str, made_from: str, outputs: list[str]) -> None:
        self.new[key] = {"digest": made_from, "outputs": outputs}

    def stale(self) -> list[str]:
        """Files published before that no piece makes any more."""
        kept = {output for piece in self.new.values() for output in piece["outputs"]}
        return sorted({o for piece in self.old.values() for o in piece.get("outputs", [])} - kept)

    def save(self) -> None:
        write_atomically(self.path, json.dumps(self.new, indent=1, sort_keys=True).encode())
