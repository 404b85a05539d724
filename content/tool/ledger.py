"""The game folder's record of what each published piece was made from, so that only what changed is redone."""

from __future__ import annotations

import hashlib
import json
import os
import pathlib

NAME = ".published.json"
MANIFEST = "manifest.txt"  # in the game folder: every published file with the digest of its bytes


def digest(*parts: str | bytes) -> str:
    hasher = hashlib.sha256()
    for part in parts:
        data = part.encode() if isinstance(part, str) else part
        hasher.update(len(data).to_bytes(8, "little"))
        hasher.update(data)
    return hasher.hexdigest()


def file_digest(data: bytes) -> str:
    """The SHA-256 of a file's bytes, as the manifest lists it."""
    return hashlib.sha256(data).hexdigest()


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

    def record(self, key: str, made_from: str, outputs: list[str], written: dict[str, bytes]) -> None:
        """Notes a piece as published; `written` holds the files just made, the others are as recorded before."""
        before = self.old.get(key, {}).get("files", {})
        files = {}
        for output in outputs:
            if output in written:
                files[output] = file_digest(written[output])
            else:
                files[output] = before.get(output) or file_digest((self.folder / output).read_bytes())
        self.new[key] = {"digest": made_from, "outputs": outputs, "files": files}

    def stale(self) -> list[str]:
        """Files published before that no piece makes any more."""
        kept = {output for piece in self.new.values() for output in piece["outputs"]}
        return sorted({o for piece in self.old.values() for o in piece.get("outputs", [])} - kept)

    def manifest(self) -> str:
        files = {name: sha for piece in self.new.values() for name, sha in piece["files"].items()}
        return "".join(f"{files[name]} {name}\n" for name in sorted(files))

    def save(self) -> None:
        """Writes the record, and the game folder's manifest when it changed (so that its time tells a change)."""
        write_atomically(self.path, json.dumps(self.new, indent=1, sort_keys=True).encode())
        manifest = self.folder / MANIFEST
        text = self.manifest()
        if not manifest.is_file() or manifest.read_text() != text:
            write_atomically(manifest, text.encode())
