"""Orca's speech server for the tests: no sound, every utterance appended to a file as one JSON
line the moment Orca hands it over, so a test reads what a player would have heard, in order.
Named in the rig's Orca settings as speechServerFactory "transcriptspeech"; the file is
$KELVANE_ORCA_TRANSCRIPT."""

import json
import os
import time

from orca import speechserver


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
        if text:
            _record("speak", text, interrupt=bool(interrupt))

    def speakCharacter(self, character, acss=None):
        _record("char", character)

    def speakKeyEvent(self, event, acss=None):
        name = getattr(event, "event_string", None) or str(event)
        _record("key", name)

    def sayAll(self, utteranceIterator, progressCallback):
        # Spoken at once, as a fast voice would; each piece reported as done so Orca moves on.
        context = None
        for context, _acss in utteranceIterator:
            _record("sayall", context.utterance)
            progressCallback(context, speechserver.SayAllContext.PROGRESS)
        if context is not None:
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def stop(self):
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
