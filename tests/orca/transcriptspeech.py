"""Orca's speech server for the tests: no sound, every utterance appended to a file as one JSON
line the moment Orca hands it over, so a test reads what a player would have heard, in order;
a say-all is read at a voice's pace and cut where Orca interrupts it ("cut").
Named in the rig's Orca settings as speechServerFactory "transcriptspeech"; the file is
$KELVANE_ORCA_TRANSCRIPT."""

import json
import os
import time

from gi.repository import GLib
from orca import speechserver

# A voice at Orca's default rate: about 170 words a minute.
MS_PER_CHARACTER = 70


def _record(kind, text, **extra):
    path = os.environ.get("KELVANE_ORCA_TRANSCRIPT")
    if not path:
        return
    entry = dict(t=round(time.time(), 3), kind=kind, text=text, **extra)
    # One line per write, flushed at once: the test reads the file while Orca still speaks.
    with open(path, "a", encoding="utf-8") as out:
        out.write(json.dumps(entry, ensure_ascii=False) + "\n")
        out.flush()


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Transcript"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._active is not None:
            SpeechServer._active.shutdown()

    def getInfo(self):
        return ["Transcript", "transcript"]

    def getVoiceFamilies(self):
        return [speechserver.VoiceFamily({speechserver.VoiceFamily.NAME: "transcript",
                                          speechserver.VoiceFamily.LANG: "en",
                                          speechserver.VoiceFamily.DIALECT: "",
                                          speechserver.VoiceFamily.VARIANT: None})]

    def speak(self, text=None, acss=None, interrupt=True):
        if interrupt:
            self._interrupt_reading()
        if text:
            _record("speak", text, interrupt=bool(interrupt))

    def speakCharacter(self, character, acss=None):
        _record("char", character)

    def speakKeyEvent(self, event, acss=None):
        name = getattr(event, "event_string", None) or str(event)
        _record("key", name)

    def __init__(self):
        super().__init__()
        self._reading = None  # a say-all under way: [iterator, callback, context, timer]

    def sayAll(self, utteranceIterator, progressCallback):
        # Read piece by piece at a voice's pace, so that what interrupts a say-all (a focus
        # change, a key) cuts it where a player would have stopped hearing it.
        self._interrupt_reading()
        self._reading = [utteranceIterator, progressCallback, None, None]
        self._read_next()

    def _read_next(self):
        reading = self._reading
        if reading is None:
            return False
        iterator, callback, _, _ = reading
        try:
            context, _acss = next(iterator)
        except StopIteration:
            self._reading = None
            if reading[2] is not None:
                callback(reading[2], speechserver.SayAllContext.COMPLETED)
            return False
        reading[2] = context
        _record("sayall", context.utterance)
        callback(context, speechserver.SayAllContext.PROGRESS)
        reading[3] = GLib.timeout_add(int(MS_PER_CHARACTER * max(len(context.utterance), 4)),
                                      self._read_next)
        return False

    def _interrupt_reading(self):
        reading, self._reading = self._reading, None
        if reading is None:
            return
        if reading[3] is not None:
            GLib.source_remove(reading[3])
        _record("cut", reading[2].utterance if reading[2] is not None else "")
        if reading[2] is not None:
            reading[1](reading[2], speechserver.SayAllContext.INTERRUPTED)

    def stop(self):
        self._interrupt_reading()
        _record("stop", "")

    def shutdown(self):
        SpeechServer._active = None

    def reset(self, text=None, acss=None):
        pass

    def increaseSpeechRate(self, step=5):
        pass

    def decreaseSpeechRate(self, step=5):
        pass

    def increaseSpeechPitch(self, step=0.5):
        pass

    def decreaseSpeechPitch(self, step=0.5):
        pass

    def increaseSpeechVolume(self, step=0.5):
        pass

    def decreaseSpeechVolume(self, step=0.5):
        pass

    def updateCapitalizationStyle(self):
        pass

    def updatePunctuationLevel(self):
        pass
