# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A small WebDriver BiDi client, for Firefox's own agent (firefox --remote-debugging-port),
as Debian has no geckodriver: commands over one WebSocket, each answered within a bound."""

import itertools
import json
import time


class BiDiError(Exception):
    pass


def value(remote):
    """A BiDi RemoteValue as Python's: strings, numbers, booleans, null, arrays, objects."""
    kind = remote.get("type")
    if kind in ("string", "boolean"):
        return remote["value"]
    if kind == "number":
        number = remote["value"]
        return number if not isinstance(number, str) else float(number.replace("Infinity", "inf"))
    if kind in ("null", "undefined"):
        return None
    if kind in ("array", "set"):
        return [value(item) for item in remote.get("value", [])]
    if kind == "object":
        return {key if isinstance(key, str) else value(key): value(item) for key, item in remote.get("value", [])}
    return remote


def argument(python):
    """A Python value as a BiDi LocalValue."""
    if python is None:
        return {"type": "null"}
    if isinstance(python, bool):
        return {"type": "boolean", "value": python}
    if isinstance(python, (int, float)):
        return {"type": "number", "value": python}
    if isinstance(python, str):
        return {"type": "string", "value": python}
    if isinstance(python, (list, tuple)):
        return {"type": "array", "value": [argument(item) for item in python]}
    raise TypeError(f"no BiDi value for {python!r}")


class Session:
    """A BiDi session on the agent at ws://127.0.0.1:port/session."""

    def __init__(self, port, seconds=30):
        import websocket
        deadline = time.monotonic() + seconds
        while True:
            try:
                self._socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session", timeout=seconds,
                                                            suppress_origin=True)
                break
            except (OSError, websocket.WebSocketException) as error:
                # The agent refuses a handshake it cannot take: at once.
                if isinstance(error, websocket.WebSocketBadStatusException):
                    raise
                # The agent listens a moment after the browser starts.
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
        self._ids = itertools.count(1)
        self.events = []
        self.send("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": False}})
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]

    def send(self, method, seconds=60, **params):
        """The command's result, once the agent answers it; events seen meanwhile are kept."""
        import websocket
        number = next(self._ids)
        self._socket.send(json.dumps({"id": number, "method": method, "params": params}))
        deadline = time.monotonic() + seconds
        while True:
            self._socket.settimeout(max(0.1, deadline - time.monotonic()))
            try:
                message = json.loads(self._socket.recv())
            except websocket.WebSocketTimeoutException:
                raise BiDiError(f"{method}: no answer within {seconds} s") from None
            if message.get("id") == number:
                if message.get("type") == "error":
                    raise BiDiError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]
            if message.get("type") == "event":
                self.events.append(message)

    def call(self, function, *args, seconds=60):
        """function (a JavaScript function's text) called in the page with args; its value."""
        result = self.send("script.callFunction", seconds=seconds, functionDeclaration=function,
                           arguments=[argument(a) for a in args], awaitPromise=True,
                           target={"context": self.context}, resultOwnership="none",
                           userActivation=True)
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise BiDiError(f"script: {details.get('text')}")
        return value(result["result"])

    def perform(self, *sources):
        self.send("input.performActions", context=self.context, actions=list(sources))

    def close(self):
        try:
            self.send("session.end", seconds=5)
        finally:
            self._socket.close()
